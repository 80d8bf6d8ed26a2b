// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "protocol/messages.h"

#include <charconv>
#include <cstdio>

namespace protocol {

namespace {

// PositionLine looks a letter up by owner and OwnerOfLetter turns a letter back into its index
// here, so the two stay in step only while the owner values keep this order.
constexpr char kCellLetters[] = {'b', 'g', '.'};  // by owner: kBlue, kGreen, kNoOwner

// Any character other than these three, an uppercase 'B' too, gives nothing, and ParsePosition
// then rejects the whole line.
std::optional<std::uint8_t> OwnerOfLetter(char c) {
  for (std::uint8_t owner = 0; owner < 3; ++owner)
    if (kCellLetters[owner] == c) return owner;
  return std::nullopt;
}

std::string CellText(const rules::BoardShape& s, int cell) {
  return std::to_string(s.X(cell)) + " " + std::to_string(s.Y(cell));
}

// The cell at the column and row of two words, if it is on the board.
std::optional<int> CellOf(const rules::BoardShape& s, std::string_view x, std::string_view y) {
  // The bounds come from the board, so on a 7-column board "7" or "-1" gives nothing before CellAt
  // is ever reached.
  const auto column = ParseNumber(x, 0, s.Columns() - 1);
  const auto row = ParseNumber(y, 0, s.Rows() - 1);
  if (!column || !row) return std::nullopt;
  return s.CellAt(int(*column), int(*row));
}

}  // namespace

// Leading, trailing and repeated spaces make no empty words, and only ' ' separates, so a tab
// stays inside a word: "  bestmove  3 4" gives "bestmove", "3", "4". The views point into `line`,
// which must outlive them.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    const std::size_t start = line.find_first_not_of(' ', i);
    if (start == std::string_view::npos) break;
    // For the last word find gives npos, which min cuts down to the line's end.
    const std::size_t end = std::min(line.find(' ', start), line.size());
    words.push_back(line.substr(start, end - start));
    i = end;
  }
  return words;
}

std::optional<long long> ParseNumber(std::string_view text, long long low, long long high) {
  long long v = 0;
  const char* end = text.data() + text.size();
  // from_chars takes a leading '-' but no '+' or spaces, and a value too big for long long fails
  // with an error code.
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // ptr != end rejects trailing text such as "12x".
  if (text.empty() || ec != std::errc() || ptr != end || v < low || v > high) return std::nullopt;
  return v;
}

std::string PositionLine(const rules::Position& pos) {
  const rules::BoardShape& s = pos.Shape();
  std::string cells;
  // One letter per cell in cell order, so a 7 by 7 board gives 49 letters.
  for (int cell = 0; cell < s.Cells(); ++cell) cells += kCellLetters[pos.Owner(cell)];
  return "position " + std::to_string(s.Columns()) + " " + std::to_string(s.Rows()) + " " + cells + " " +
         kCellLetters[pos.ToMove()];
}

std::optional<rules::Position> ParsePosition(const std::vector<std::string_view>& words) {
  if (words.size() != 4) return std::nullopt;
  const auto columns = ParseNumber(words[0], 3, 19), rows = ParseNumber(words[1], 3, 12);
  // The cells word must match the stated size exactly: 7 columns and 7 rows need 49 letters.
  if (!columns || !rows || words[2].size() != std::size_t(*columns * *rows) || words[3].size() != 1)
    return std::nullopt;
  const auto side = OwnerOfLetter(words[3][0]);
  // '.' is a known letter but no player, so it cannot be the side to move.
  if (!side || *side == rules::kNoOwner) return std::nullopt;
  rules::Position pos = rules::Position::Empty(int(*columns), int(*rows), rules::Player(*side));
  for (std::size_t cell = 0; cell < words[2].size(); ++cell) {
    const auto owner = OwnerOfLetter(words[2][cell]);
    if (!owner) return std::nullopt;
    pos.Put(int(cell), *owner);
  }
  return pos;
}

std::string BestMoveLine(const rules::Position& pos, const std::optional<rules::Move>& move) {
  if (!move) return "bestmove none";
  // A clone played without a source gets one here, so the line always names two cells.
  const rules::Move named = rules::WithSource(pos, *move);
  return "bestmove " + CellText(pos.Shape(), named.from) + " " + CellText(pos.Shape(), named.to);
}

std::optional<rules::Move> ParseBestMove(const rules::Position& pos, const std::vector<std::string_view>& words) {
  if (words.size() != 5 || words[0] != "bestmove") return std::nullopt;
  const rules::BoardShape& s = pos.Shape();
  const auto from = CellOf(s, words[1], words[2]), to = CellOf(s, words[3], words[4]);
  if (!from || !to || pos.Owner(*from) != pos.ToMove() || pos.Owner(*to) != rules::kNoOwner) return std::nullopt;
  const int distance = s.Distance(*from, *to);
  // The other ownership and distance cases are rejected above, so MoveBetween only sees a source
  // and an empty target one or two steps apart.
  if (distance != 1 && distance != 2) return std::nullopt;
  return s.MoveBetween(*from, *to);
}

bool IsPrintableAscii(std::string_view line) {
  for (const char c : line)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

std::string Quoted(std::string_view line) {
  constexpr std::size_t kShown = 60;
  std::string text;
  for (const char c : line.substr(0, kShown)) {
    if (c >= 0x20 && c <= 0x7E) {
      text += c;
    } else {
      char hex[8];
      // Cast through unsigned char so a high byte prints as two hex digits instead of a
      // sign-extended value.
      std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(static_cast<unsigned char>(c)));
      text += hex;
    }
  }
  return "'" + text + (line.size() > kShown ? "...'" : "'");
}

}  // namespace protocol
