// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/record_file.h"

#include <array>
#include <charconv>
#include <map>
#include <optional>

#include "rules/notation.h"

namespace record {

namespace {

// Read compares whole lines with this exactly, so "Moves: " with a trailing space is taken as a
// header line and refused as the unknown header "Moves".
constexpr std::string_view kMovesLine = "Moves:";
// Also matched exactly; a text that never reaches this line is refused as Truncated, which tells a
// file cut short from a finished one.
constexpr std::string_view kEndLine = "End.";
// TakeMove strips this from the end of a move line only when the line is longer than the mark
// itself.
constexpr std::string_view kHintMark = " (hint shown)";
constexpr std::string_view kUnfinished = "Unfinished";
// The only keys a header line may have. Reading takes them in any order, and WriteRecord writes
// them in this order.
constexpr std::array<std::string_view, 10> kHeaders{"Program", "Date", "Board", "Start", "To move", "Round",
                                                   "Blue",    "Green", "Result", "Helped"};
// The index is the player's number: ColourNamed turns index i into Player(i), and WriteRecord
// looks names up by player.
constexpr std::array<std::string_view, 2> kColourNames{"Blue", "Green"};

// A name on one line: control characters become spaces.
std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return line;
}

std::string Counts(const rules::Position& p) {
  // Blue's count, then Green's: 30 Blue and 19 Green bubbles give "30-19". It is compared as text
  // with the counts in a Result header.
  return std::to_string(p.Count(rules::kBlue)) + "-" + std::to_string(p.Count(rules::kGreen));
}

// Only spaces are trimmed. Callers pass the text through OneLine first whenever tabs must go too.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::optional<int> Number(std::string_view s) {
  int n = 0;
  // Digits only, without a sign or a leading zero, so that a number is written back exactly as it was read.
  if (s.empty() || s.size() > 6 || s.front() < '1' || s.front() > '9') return std::nullopt;
  // At most six digits always fit an int. The end check refuses a trailing character, as in "12a".
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return n;
}

std::optional<rules::Player> ColourNamed(std::string_view name) {
  for (std::size_t i = 0; i < kColourNames.size(); ++i)
    if (kColourNames[i] == name) return rules::Player(i);
  return std::nullopt;
}

struct Header {
  // The header's own line is kept so that a refusal about its value points there and not at
  // "Moves:".
  int line = 0;
  std::string value;
};

// The text split into lines, each without its line break.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // One carriage return is dropped, so a file with CRLF line ends reads the same as one with LF.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // A last line without a line break is still taken. A text ending in '\n' gives no empty line
    // after it.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Reads a record line by line; each step either takes its line or gives the refusal.
class Reader {
 public:
  // A reader is used once. Headers are gathered, then Begin sets up the game, each move line is
  // replayed on position_, and CheckResult compares the end.
  explicit Reader(std::string_view text) : lines_(Lines(text)) {}

  RecordOrRefusal Read() {
    // A refusal's line number is the index plus one, so the first line is 1.
    if (lines_.empty() || lines_[0] != kRecordFirstLine)
      return Refusal{1, Fault::NotARecord, lines_.empty() ? std::string() : Shown(lines_[0])};
    std::size_t i = 1;
    for (; i < lines_.size() && lines_[i] != kMovesLine; ++i)
      if (auto refusal = TakeHeader(int(i) + 1, lines_[i])) return *refusal;
    // When "Moves:" never comes, the refusal points at the last line.
    if (i == lines_.size()) return Refusal{int(lines_.size()), Fault::Truncated, {}};
    // Begin runs only once every header is read, because the headers may come in any order. Its
    // refusals come before any move is looked at.
    if (auto refusal = Begin(int(i) + 1)) return *refusal;
    for (++i; i < lines_.size() && lines_[i] != kEndLine; ++i)
      if (auto refusal = TakeMove(int(i) + 1, lines_[i])) return *refusal;
    if (i == lines_.size()) return Refusal{int(lines_.size()), Fault::Truncated, {}};
    for (++i; i < lines_.size(); ++i)
      if (!Trim(lines_[i]).empty()) return Refusal{int(i) + 1, Fault::TextAfterEnd, Shown(lines_[i])};
    // The result can be checked only against the position after the last move.
    if (auto refusal = CheckResult()) return *refusal;
    return std::move(game_);
  }

 private:
  // A line as a message may show it: text only, and not too long.
  static std::string Shown(std::string_view line) {
    constexpr std::size_t kMost = 60;
    // A cut inside a multi-byte character makes the piece fail IsText, and the message then shows
    // nothing rather than broken bytes.
    std::string shown = OneLine(line.substr(0, kMost));
    return IsText(shown) ? shown : std::string();
  }

  std::optional<Refusal> TakeHeader(int line, std::string_view text) {
    // This is checked first, so no refusal ever carries bytes that are not text.
    if (!IsText(text)) return Refusal{line, Fault::NotText, {}};
    if (Trim(text).empty()) return std::nullopt;
    const std::size_t colon = text.find(':');
    // The key is not trimmed: " Board: 7x7" has the key " Board" and is refused as unknown.
    if (colon == std::string_view::npos || colon == 0) return Refusal{line, Fault::BadHeader, Shown(text)};
    const std::string key(text.substr(0, colon));
    bool known = false;
    for (std::string_view h : kHeaders) known = known || h == key;
    if (!known) return Refusal{line, Fault::UnknownHeader, key};
    if (headers_.count(key)) return Refusal{line, Fault::RepeatedHeader, key};
    // The space after the colon is optional, because the value is trimmed: "Board:7x7" reads as
    // "7x7".
    headers_[key] = {line, std::string(Trim(OneLine(text.substr(colon + 1))))};
    return std::nullopt;
  }

  const Header* Find(std::string_view key) const {
    const auto it = headers_.find(std::string(key));
    return it == headers_.end() ? nullptr : &it->second;
  }

  // The headers read, the moves begin: the board, its starting position, the players.
  std::optional<Refusal> Begin(int movesLine) {
    const Header* board = Find("Board");
    if (!board) return Refusal{movesLine, Fault::NoBoard, {}};
    // For "7x7" both halves are "7". Without an 'x', the columns part is the whole value and rows
    // stays empty, so the size is refused.
    const std::size_t x = board->value.find('x');
    const auto columns = Number(std::string_view(board->value).substr(0, x));
    const auto rows = x == std::string::npos ? std::nullopt : Number(std::string_view(board->value).substr(x + 1));
    // These limits are checked here because BoardShape::Of clamps an out-of-range size instead of
    // refusing it.
    if (!columns || !rows || *columns < 3 || *columns > 19 || *rows < 3 || *rows > 12)
      return Refusal{board->line, Fault::BadBoard, board->value};
    // The standard start of this size, replaced by TakeStart when a Start header is given.
    // TakeStart reads the board's shape from it.
    game_.start = rules::Position::Start(*columns, *rows);
    if (auto refusal = TakeStart()) return refusal;
    if (const Header* h = Find("Round")) {
      const auto round = Number(h->value);
      // Number refuses "0", a sign and a leading zero.
      if (!round) return Refusal{h->line, Fault::BadRound, h->value};
      game_.startRound = *round;
    }
    for (std::size_t colour = 0; colour < 2; ++colour)
      if (const Header* h = Find(kColourNames[colour])) game_.players[colour] = h->value;
    if (const Header* h = Find("Helped")) {
      if (h->value != "yes" && h->value != "no") return Refusal{h->line, Fault::BadHeader, h->value};
      game_.helped = h->value == "yes";
    }
    if (const Header* h = Find("Program")) game_.program = h->value;
    if (const Header* h = Find("Date")) game_.date = h->value;
    // Replay begins from the start position with every move checked.
    position_ = game_.start;
    // Begin ends here because ReadResult only parses the Result header; the comparison waits for
    // CheckResult.
    if (const Header* h = Find("Result")) return ReadResult(*h);
    return std::nullopt;
  }

  std::optional<Refusal> TakeStart() {
    const Header* start = Find("Start");
    const Header* toMove = Find("To move");
    if (!start) {
      // "To move" without a starting position is refused. A Start header without "To move" leaves
      // Blue to move.
      if (toMove) return Refusal{toMove->line, Fault::BadToMove, toMove->value};
      return std::nullopt;
    }
    const rules::BoardShape& shape = game_.start.Shape();
    auto read = ReadBoardText(start->value, shape.Columns(), shape.Rows(), rules::kBlue);
    if (const auto* fault = std::get_if<std::string>(&read)) return Refusal{start->line, Fault::BadStart, *fault};
    rules::Position p = std::get<rules::Position>(read);
    if (toMove) {
      const auto colour = ColourNamed(toMove->value);
      if (!colour) return Refusal{toMove->line, Fault::BadToMove, toMove->value};
      p.SetToMove(*colour);
    }
    game_.start = p;
    return std::nullopt;
  }

  // "Blue wins 30-19", "Draw", "Unfinished 12-10": checked against the moves at the end.
  std::optional<Refusal> ReadResult(const Header& h) {
    std::string_view value = h.value;
    // The part after the last space counts as the counts only if it holds a '-'. "Blue wins 30-19"
    // splits into "Blue wins" and "30-19". "Draw" has no space, and in "Blue wins" the tail "wins"
    // has no '-', so both stay whole.
    const std::size_t space = value.rfind(' ');
    if (space != std::string_view::npos && value.substr(space + 1).find('-') != std::string_view::npos) {
      counts_ = std::string(value.substr(space + 1));
      value = value.substr(0, space);
    }
    resultLine_ = h.line;
    resultText_ = h.value;
    // Unfinished leaves result_ empty.
    if (value == kUnfinished) return std::nullopt;
    for (const auto outcome : {rules::Outcome::BlueWins, rules::Outcome::GreenWins, rules::Outcome::Draw})
      if (value == OutcomeName(outcome)) {
        result_ = outcome;
        return std::nullopt;
      }
    return Refusal{h.line, Fault::BadResult, h.value};
  }

  // "12. c3 Blue Person", " (hint shown)" after it when a hint came first.
  std::optional<Refusal> TakeMove(int line, std::string_view raw) {
    if (!IsText(raw)) return Refusal{line, Fault::NotText, {}};
    // Tabs read as spaces and blanks at the ends go, as the line will be written again: a
    // hint mark before a trailing tab is still a hint mark.
    const std::string normal(Trim(OneLine(raw)));
    std::string_view text = normal;
    if (text.empty()) return std::nullopt;
    RecordedMove move;
    if (text.size() > kHintMark.size() && text.substr(text.size() - kHintMark.size()) == kHintMark) {
      move.hinted = true;
      text.remove_suffix(kHintMark.size());
    }
    // The first three spaces split the line. In "12. c3 Blue Ann Lee", a=3, b=6 and c=11, giving
    // the number "12", the move "c3", the colour "Blue" and the player "Ann Lee": the player is
    // the rest of the line and may hold spaces.
    const std::size_t a = text.find(' ');
    const std::size_t b = a == std::string_view::npos ? a : text.find(' ', a + 1);
    const std::size_t c = b == std::string_view::npos ? b : text.find(' ', b + 1);
    // The a == 0 test keeps text[a - 1] inside the line. A missing c means fewer than three
    // spaces.
    if (c == std::string_view::npos || a == 0 || text[a - 1] != '.') return Refusal{line, Fault::BadMoveLine, Shown(text)};
    const auto number = Number(text.substr(0, a - 1));
    const std::string_view moveText = text.substr(a + 1, b - a - 1);
    const auto colour = ColourNamed(text.substr(b + 1, c - b - 1));
    move.player = std::string(Trim(OneLine(text.substr(c + 1))));
    if (!number || !colour || move.player.empty()) return Refusal{line, Fault::BadMoveLine, Shown(text)};
    // Move numbers count from 1 whatever the starting round.
    if (std::size_t(*number) != game_.moves.size() + 1) return Refusal{line, Fault::WrongNumber, Shown(text.substr(0, a))};
    const auto named = rules::MoveNamed(moveText, position_.Shape());
    if (!named) return Refusal{line, Fault::NoSuchMove, Shown(moveText)};
    // This comes before the colour and legality checks, so a move after the end is reported as
    // such.
    if (position_.IsOver()) return Refusal{line, Fault::MoveAfterEnd, Shown(moveText)};
    if (*colour != position_.ToMove()) return Refusal{line, Fault::WrongColour, Shown(text.substr(b + 1, c - b - 1))};
    if (!Legal(position_, *named)) return Refusal{line, Fault::IllegalMove, Shown(moveText)};
    move.move = *named;
    move.by = *colour;
    // The position is played only after every check, so game_.moves and position_ stay in step.
    position_.Play(*named);
    game_.moves.push_back(std::move(move));
    return std::nullopt;
  }

  // A game the rules ended has their result; one that goes on may have a declared one. Counts
  // given are those at the end.
  std::optional<Refusal> CheckResult() {
    if (!resultLine_) return std::nullopt;
    const bool over = position_.IsOver();
    // A game the rules ended must have their outcome: Unfinished on a finished game is refused. An
    // unfinished game fits any declared outcome.
    const bool fits = over ? result_ == position_.Result() : true;
    // Counts are compared as text: "030-19" does not match "30-19".
    if (!fits || (!counts_.empty() && counts_ != Counts(position_))) return Refusal{resultLine_, Fault::WrongResult, resultText_};
    if (!over) game_.declared = result_;
    return std::nullopt;
  }

  std::vector<std::string_view> lines_;
  std::map<std::string, Header> headers_;
  GameRecord game_;
  // A placeholder that Begin overwrites with the real start before any move is replayed.
  rules::Position position_ = rules::Position::Start(7, 7);
  int resultLine_ = 0;
  std::string resultText_;
  std::optional<rules::Outcome> result_;
  // Empty when the Result header gave no counts.
  std::string counts_;
};

}  // namespace

bool IsText(std::string_view line) {
  for (std::size_t i = 0; i < line.size();) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c < 0x80) {
      if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
      ++i;
      continue;
    }
    // The lead byte fixes the count of continuation bytes: 0xC2–0xDF give 1, 0xE0–0xEF give 2,
    // 0xF0–0xF4 give 3. Stray continuation bytes, 0xC0, 0xC1 and 0xF5 up are refused.
    const int extra = c >= 0xF0 ? (c <= 0xF4 ? 3 : -1) : c >= 0xE0 ? 2 : c >= 0xC2 ? 1 : -1;
    if (extra < 0 || i + std::size_t(extra) >= line.size()) return false;
    // The mask keeps the lead byte's payload bits. For "é" (C3 A9), 0xC3 & 0x1F is 0x03, and (0x03
    // << 6) | 0x29 gives 0xE9.
    std::uint32_t code = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto d = static_cast<unsigned char>(line[i + std::size_t(k)]);
      if ((d & 0xC0) != 0x80) return false;
      code = (code << 6) | (d & 0x3F);
    }
    // Overlong forms, the surrogates and what lies past the last code point are no text.
    static constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    // For example, E0 80 80 decodes to 0, below 0x800, so it is refused as overlong.
    if (code < kLeast[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    i += std::size_t(extra) + 1;
  }
  return true;
}

bool Legal(const rules::Position& p, rules::Move m) {
  const rules::Player me = p.ToMove();
  if (p.Owner(m.to) != rules::kNoOwner) return false;
  // A move with a source asks only that the source be the mover's bubble.
  if (m.HasSource()) return p.Owner(m.from) == me;
  // A clone without a source needs one of the mover's bubbles among the target's eight neighbours.
  return (p.Shape().Near(m.to) & p.Bubbles(me)).Any();
}

std::string_view OutcomeName(rules::Outcome outcome) {
  switch (outcome) {
    case rules::Outcome::BlueWins: return "Blue wins";
    case rules::Outcome::GreenWins: return "Green wins";
    case rules::Outcome::Draw: return "Draw";
  }
  return "Draw";
}

std::string BoardText(const rules::Position& position) {
  const rules::BoardShape& shape = position.Shape();
  std::string text;
  for (int y = 0; y < shape.Rows(); ++y) {
    // The top row comes first. A 3×3 board with one Blue bubble at (0, 0) gives "B../.../...".
    if (y > 0) text += '/';
    for (int x = 0; x < shape.Columns(); ++x) {
      const std::uint8_t owner = position.Owner(shape.CellAt(x, y));
      text += owner == rules::kBlue ? 'B' : owner == rules::kGreen ? 'G' : '.';
    }
  }
  return text;
}

std::variant<rules::Position, std::string> ReadBoardText(std::string_view text, int columns, int rows,
                                                         rules::Player toMove) {
  rules::Position p = rules::Position::Empty(columns, rows, toMove);
  const rules::BoardShape& shape = p.Shape();
  std::string_view rest = text;
  for (int y = 0; y < rows; ++y) {
    const std::size_t slash = rest.find('/');
    const std::string_view row = rest.substr(0, slash);
    // Every row needs exactly `columns` characters, and only the last row has no '/' after it. On
    // 3×3, "B../..." fails at its second row, and a fourth row fails at the third.
    if (int(row.size()) != columns || (slash == std::string_view::npos) != (y == rows - 1)) return std::string(text);
    for (int x = 0; x < columns; ++x) {
      const char c = row[std::size_t(x)];
      // Only the character at fault is returned, not the whole text.
      if (c != '.' && c != 'B' && c != 'G') return std::string(1, c);
      if (c != '.') p.Put(shape.CellAt(x, y), c == 'B' ? rules::kBlue : rules::kGreen);
    }
    rest.remove_prefix(slash == std::string_view::npos ? rest.size() : slash + 1);
  }
  return p;
}

std::string WriteRecord(const GameRecord& game) {
  const rules::BoardShape& shape = game.start.Shape();
  std::string text = std::string(kRecordFirstLine) + "\n";
  const auto header = [&text](std::string_view key, std::string_view value) {
    const std::string line = OneLine(value);
    // Empty values write no line, so a missing name or date is simply left out.
    if (!Trim(line).empty()) text += std::string(key) + ": " + std::string(Trim(line)) + "\n";
  };
  header("Program", game.program);
  header("Date", game.date);
  header("Board", std::to_string(shape.Columns()) + "x" + std::to_string(shape.Rows()));
  // Start and To move are written together, because the reader refuses "To move" without Start.
  if (game.start != rules::Position::Start(shape.Columns(), shape.Rows())) {
    header("Start", BoardText(game.start));
    header("To move", kColourNames[game.start.ToMove()]);
  }
  if (game.startRound != 1) header("Round", std::to_string(game.startRound));
  header("Blue", game.players[rules::kBlue]);
  header("Green", game.players[rules::kGreen]);
  const auto result = game.Result();
  // The counts of the final position are always written, so the text read back passes CheckResult.
  header("Result", std::string(result ? OutcomeName(*result) : kUnfinished) + " " + Counts(game.PositionAt(game.moves.size())));
  if (game.helped) header("Helped", "yes");
  text += std::string(kMovesLine) + "\n";
  for (std::size_t i = 0; i < game.moves.size(); ++i) {
    const RecordedMove& m = game.moves[i];
    const std::string player = std::string(Trim(OneLine(m.player)));
    text += std::to_string(i + 1) + ". " + rules::MoveText(m.move, shape) + " " + std::string(kColourNames[m.by]) + " " +
            (player.empty() ? "Unknown" : player) + (m.hinted ? std::string(kHintMark) : "") + "\n";
  }
  text += std::string(kEndLine) + "\n";
  return text;
}

// A new Reader for each call, so no state carries over from one text to the next.
RecordOrRefusal ParseRecord(std::string_view text) { return Reader(text).Read(); }

bool LooksLikeRecord(std::string_view bytes) {
  if (bytes.substr(0, kRecordFirstLine.size()) != kRecordFirstLine) return false;
  bytes.remove_prefix(kRecordFirstLine.size());
  // The first line must end right after the name: "…record 10" is refused.
  return bytes.empty() || bytes.front() == '\n' || bytes.front() == '\r';
}

std::string ReasonText(Fault fault) {
  switch (fault) {
    case Fault::NotARecord: return "this is not a Kalmex Bubbles record";
    case Fault::NotText: return "this is not plain UTF-8 text";
    case Fault::BadHeader: return "\"%1\" is not a header line (Name: value)";
    case Fault::UnknownHeader: return "there is no header \"%1\"";
    case Fault::RepeatedHeader: return "the header \"%1\" is given twice";
    case Fault::BadBoard: return "\"%1\" is not a board size from 3x3 to 19x12";
    case Fault::NoBoard: return "the moves begin before the board size is given";
    case Fault::BadStart: return "the starting position \"%1\" does not fit the board";
    case Fault::BadToMove: return "\"%1\" cannot be the player to move here";
    case Fault::BadRound: return "\"%1\" is not a round number";
    case Fault::BadResult: return "\"%1\" is not a result";
    case Fault::WrongResult: return "the moves do not lead to the result \"%1\"";
    case Fault::BadMoveLine: return "\"%1\" is not a move line (number, move, colour, player)";
    case Fault::WrongNumber: return "the move number \"%1\" is out of turn";
    case Fault::NoSuchMove: return "\"%1\" is no move on this board";
    case Fault::WrongColour: return "it is not %1's turn";
    case Fault::IllegalMove: return "the move %1 is against the rules here";
    case Fault::MoveAfterEnd: return "the move %1 comes after the end of the game";
    case Fault::Truncated: return "the record ends before its last line \"End.\"";
    case Fault::TextAfterEnd: return "there is text after \"End.\"";
  }
  return {};
}

std::string Describe(const Refusal& refusal) {
  std::string reason = ReasonText(refusal.fault);
  if (const std::size_t at = reason.find("%1"); at != std::string::npos) reason.replace(at, 2, refusal.text);
  return "line " + std::to_string(refusal.line) + ": " + reason;
}

}  // namespace record
