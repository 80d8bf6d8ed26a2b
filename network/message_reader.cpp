// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network/message_reader.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

#include "record/record_file.h"

namespace network {

namespace {

// ReadMessage compares the whole first word, so TAKEBACK and TAKEBACK-YES cannot be confused
// whatever the order. Both lookups scan the table from the front.
constexpr std::array<std::pair<Kind, std::string_view>, 15> kWords{{
    {Kind::Greeting, kGreetingWord},
    {Kind::Hello, "HELLO"},
    {Kind::Resume, "RESUME"},
    {Kind::Welcome, "WELCOME"},
    {Kind::Denied, "DENIED"},
    {Kind::Busy, "BUSY"},
    {Kind::Name, "NAME"},
    {Kind::Game, "GAME"},
    {Kind::History, "HISTORY"},
    {Kind::Move, "MOVE"},
    {Kind::TakeBack, "TAKEBACK"},
    {Kind::TakeBackYes, "TAKEBACK-YES"},
    {Kind::TakeBackNo, "TAKEBACK-NO"},
    {Kind::Alive, "ALIVE"},
    {Kind::Leave, "LEAVE"},
}};
// The index is the rules::Player value: ColourNamed turns an index into a player, and WriteMessage
// indexes by player.
constexpr std::array<std::string_view, 2> kColours{"blue", "green"};

// The words of a line split at single spaces; an empty word (two spaces, a space at an end)
// stays in to be refused.
std::vector<std::string_view> Words(std::string_view line) {
  // Example: "A  B" gives "A", "" and "B"; an empty line gives one empty word.
  std::vector<std::string_view> words;
  for (;;) {
    const std::size_t space = line.find(' ');
    words.push_back(line.substr(0, space));
    if (space == std::string_view::npos) return words;
    line.remove_prefix(space + 1);
  }
}

// What follows the first word and its space: free text, which may have spaces of its own.
std::string_view Rest(std::string_view line) {
  // Example: "NAME Ann Lee" gives "Ann Lee"; "NAME" gives an empty view.
  const std::size_t space = line.find(' ');
  return space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
}

// A decimal number from `low` to `high`, without a sign or a leading zero, so that it is
// written back as it was read.
template <typename Number>
std::optional<Number> NumberIn(std::string_view text, Number low, Number high) {
  // "0" passes and "007" does not. A value too large for Number makes from_chars report an error,
  // so it is refused.
  if (text.empty() || text.size() > 19 || (text.size() > 1 && text.front() == '0')) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  Number n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size() || n < low || n > high) return std::nullopt;
  return n;
}

bool IsHex(std::string_view text, std::size_t digits) {
  // Only lower-case digits pass, so a value is written back exactly as it was read.
  if (text.size() != digits) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::optional<rules::Player> ColourNamed(std::string_view word) {
  for (std::size_t i = 0; i < kColours.size(); ++i)
    if (kColours[i] == word) return rules::Player(i);
  return std::nullopt;
}

// A cell as the game's notation writes it on the largest board, in small letters: "a1" to "s12".
std::size_t CellLength(std::string_view text) {
  // Columns run a to s and rows 1 to 12. "s12" gives 3; "a13" gives 2, leaving "3", which
  // IsMoveText then refuses.
  if (text.size() < 2 || text[0] < 'a' || text[0] > 's' || text[1] < '1' || text[1] > '9') return 0;
  if (text.size() > 2 && text[1] == '1' && text[2] >= '0' && text[2] <= '2') return 3;
  return 2;
}

// A move in the notation: a target cell, or two cells; whether it fits a board is for the game.
bool IsMoveText(std::string_view text) {
  const std::size_t first = CellLength(text);
  // "a1" is one whole cell. For "a1b2" the first cell takes 2, and the rest "b2" must be exactly
  // one cell.
  if (first == 0 || first == text.size()) return first != 0;
  return CellLength(text.substr(first)) == text.size() - first;
}

// Plain text of at most `most` characters, with no tab and no space at either end.
bool IsPlainText(std::string_view text, int most) {
  if (text.find('\t') != std::string_view::npos || !record::IsText(text)) return false;
  // A leading or trailing space is refused, so that "NAME  Ann" cannot be read back differently
  // from how it is written.
  if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) return false;
  return CharacterCount(text) <= most;
}

bool ReadGreeting(std::string_view line, Message& m) {
  const auto words = Words(line);
  if (words.size() < 2) return false;
  // The version is read before anything else, so a greeting from another version is accepted with
  // only its number and the guest can report the mismatch.
  const auto version = NumberIn(words[1], 1, 999999);
  if (!version) return false;
  m.version = *version;
  // Another version's greeting is known only by its number; what follows is its own.
  if (m.version != kProtocolVersion) return true;
  if (words.size() != 4 || !IsHex(words[2], kNonceDigits) || !IsHex(words[3], kNonceDigits)) return false;
  m.salt = words[2];
  m.nonce = words[3];
  return true;
}

bool ReadGame(const std::vector<std::string_view>& words, Message& m) {
  // The seven words are GAME, COLUMNSxROWS, the board, the colour to move, the round, the guest's
  // colour and the move count. A board that ReadBoardText cannot read at that size makes the line
  // malformed.
  if (words.size() != 7) return false;
  const std::size_t x = words[1].find('x');
  if (x == std::string_view::npos) return false;
  const auto columns = NumberIn(words[1].substr(0, x), 3, 19);
  const auto rows = NumberIn(words[1].substr(x + 1), 3, 12);
  const auto toMove = ColourNamed(words[3]);
  const auto round = NumberIn(words[4], 1, kMaxRound);
  const auto guest = ColourNamed(words[5]);
  const auto count = NumberIn(words[6], 0, kMaxGameMoves);
  if (!columns || !rows || !toMove || !round || !guest || !count) return false;
  if (!std::holds_alternative<rules::Position>(record::ReadBoardText(words[2], *columns, *rows, *toMove))) return false;
  m.columns = *columns;
  m.rows = *rows;
  m.board = words[2];
  m.toMove = *toMove;
  m.round = *round;
  m.guestColour = *guest;
  m.number = *count;
  return true;
}

// The words after the first, for the message of `kind`; false if they do not fit it.
bool ReadWords(std::string_view line, Message& m) {
  const auto words = Words(line);
  const std::size_t n = words.size();
  switch (m.kind) {
    case Kind::Greeting: return ReadGreeting(line, m);
    case Kind::Hello:
    case Kind::Resume:
      if (n != 3 || !IsHex(words[1], kNonceDigits) || !IsHex(words[2], kProofDigits)) return false;
      m.nonce = words[1];
      m.proof = words[2];
      return true;
    case Kind::Welcome:
      if (n != 2 || !IsHex(words[1], kProofDigits)) return false;
      m.proof = words[1];
      return true;
    case Kind::Denied:
      // One word of 1 to 20 lower-case letters or hyphens, such as "resume" or "code".
      if (n != 2 || words[1].empty() || words[1].size() > 20) return false;
      for (char c : words[1])
        if ((c < 'a' || c > 'z') && c != '-') return false;
      m.text = words[1];
      return true;
    case Kind::Name:
    case Kind::Leave:
      m.text = Rest(line);
      // A bare NAME or LEAVE is allowed with empty text. "NAME " with a trailing space has two
      // words and empty text, so it is refused.
      return (n == 1 || !m.text.empty()) &&
             IsPlainText(m.text, m.kind == Kind::Name ? kMaxNameCharacters : kMaxReasonCharacters);
    case Kind::Game: return ReadGame(words, m);
    case Kind::History:
      if (n < 2) return false;
      for (std::size_t i = 1; i < n; ++i) {
        if (!IsMoveText(words[i])) return false;
        m.moves.emplace_back(words[i]);
      }
      return true;
    case Kind::Move: {
      // Only the MOVE number move layout fits; any other word count yields nothing and is refused.
      const auto number = n == 3 ? NumberIn(words[1], 1, kMaxGameMoves) : std::nullopt;
      if (!number || !IsMoveText(words[2])) return false;
      m.number = *number;
      m.moves.emplace_back(words[2]);
      return true;
    }
    case Kind::TakeBack: {
      const auto kept = n == 2 ? NumberIn(words[1], 0, kMaxGameMoves) : std::nullopt;
      if (!kept) return false;
      m.number = *kept;
      return true;
    }
    case Kind::Busy:
    case Kind::TakeBackYes:
    case Kind::TakeBackNo:
    case Kind::Alive: return n == 1;
  }
  // Reached only by a kind the switch does not list.
  return false;
}

bool IsLineText(std::string_view line) { return line.find('\t') == std::string_view::npos && record::IsText(line); }

// The first word as a message may show it: short printable ASCII, or nothing.
std::string Shown(std::string_view line) {
  const std::string_view word = line.substr(0, line.find(' '));
  // A longer first word, or one with a character outside printable ASCII, is reported as empty.
  if (word.size() > 20) return {};
  for (char c : word)
    if (c < '!' || c > '~') return {};
  return std::string(word);
}

}  // namespace

std::string_view KindWord(Kind kind) {
  for (const auto& [k, word] : kWords)
    if (k == kind) return word;
  return {};
}

int CharacterCount(std::string_view text) {
  int count = 0;
  // Counts UTF-8 bytes that are not continuation bytes (10xxxxxx), so the two bytes of "é" count
  // as one character.
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

std::variant<Message, Refusal> ReadMessage(std::string_view line) {
  // The text check comes before any parsing; a line failing it is reported with no word.
  if (!IsLineText(line)) return Refusal{Fault::NotText, {}};
  const std::string_view first = line.substr(0, line.find(' '));
  for (const auto& [kind, word] : kWords) {
    if (word != first) continue;
    Message m;
    m.kind = kind;
    if (!ReadWords(line, m)) return Refusal{Fault::Malformed, std::string(word)};
    return m;
  }
  return Refusal{Fault::Unknown, Shown(line)};
}

std::string WriteMessage(const Message& m) {
  std::string line(KindWord(m.kind));
  const auto add = [&line](std::string_view word) { (line += ' ') += word; };
  switch (m.kind) {
    case Kind::Greeting:
      add(std::to_string(m.version));
      // Another version's greeting is written as its number only, matching what ReadGreeting
      // accepts.
      if (m.version == kProtocolVersion) {
        add(m.salt);
        add(m.nonce);
      }
      break;
    case Kind::Hello:
    case Kind::Resume:
      add(m.nonce);
      add(m.proof);
      break;
    case Kind::Welcome: add(m.proof); break;
    case Kind::Denied: add(m.text); break;
    case Kind::Name:
    case Kind::Leave:
      if (!m.text.empty()) add(m.text);
      break;
    case Kind::Game:
      add(std::to_string(m.columns) + "x" + std::to_string(m.rows));
      add(m.board);
      add(kColours[m.toMove]);
      add(std::to_string(m.round));
      add(kColours[m.guestColour]);
      add(std::to_string(m.number));
      break;
    case Kind::History:
      for (const std::string& move : m.moves) add(move);
      break;
    case Kind::Move:
      add(std::to_string(m.number));
      add(m.moves.empty() ? std::string() : m.moves.front());
      break;
    case Kind::TakeBack: add(std::to_string(m.number)); break;
    case Kind::Busy:
    case Kind::TakeBackYes:
    case Kind::TakeBackNo:
    case Kind::Alive: break;
  }
  return line;
}

std::string Describe(const Refusal& refusal) {
  switch (refusal.fault) {
    case Fault::NotText: return "a line that is not text";
    case Fault::Unknown: return "an unknown message " + refusal.word;
    case Fault::Malformed: return "a malformed " + refusal.word;
  }
  return "a refused line";
}

std::variant<Sealed, Refusal> ReadSealed(std::string_view line) {
  if (!IsLineText(line)) return Refusal{Fault::NotText, {}};
  const std::size_t first = line.find(' ');
  // Only the first two spaces split the line, so the body may hold spaces of its own.
  const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
  if (second == std::string_view::npos) return Refusal{Fault::Malformed, "sealed line"};
  // The sequence runs from 1 to 999999999999999999, below 10^18.
  const auto sequence = NumberIn<std::uint64_t>(line.substr(0, first), 1, 999999999999999999ULL);
  const std::string_view seal = line.substr(first + 1, second - first - 1);
  const std::string_view body = line.substr(second + 1);
  if (!sequence || !IsHex(seal, kSealDigits) || body.empty() || body.size() > kMaxBodyBytes)
    return Refusal{Fault::Malformed, "sealed line"};
  return Sealed{*sequence, std::string(seal), std::string(body)};
}

std::string WriteSealed(const Sealed& sealed) {
  return std::to_string(sealed.sequence) + " " + sealed.seal + " " + sealed.body;
}

// Joins sender, sequence and body with newlines: "guest", 7 and "MOVE 3 a1" give "guest\n7\nMOVE 3
// a1".
std::string SealedText(std::string_view sender, std::uint64_t sequence, std::string_view body) {
  std::string text(sender);
  ((text += '\n') += std::to_string(sequence)) += '\n';
  return text += body;
}

// Packs moves greedily. The length starts at the length of "HISTORY" and each move adds a space
// and itself; a move that would push it past kMaxBodyBytes starts a new message. No moves give no
// messages.
std::vector<Message> HistoryMessages(const std::vector<std::string>& moves) {
  std::vector<Message> messages;
  std::size_t length = 0;
  for (const std::string& move : moves) {
    if (messages.empty() || length + 1 + move.size() > kMaxBodyBytes) {
      messages.emplace_back().kind = Kind::History;
      length = KindWord(Kind::History).size();
    }
    messages.back().moves.push_back(move);
    length += 1 + move.size();
  }
  return messages;
}

}  // namespace network
