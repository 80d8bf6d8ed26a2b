// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/notation.h"

#include <cctype>

namespace rules {

namespace {

// Reads a cell name at the front of `text` and moves past it.
std::optional<Cell> TakeCell(std::string_view& text, const BoardShape& shape) {
  if (text.size() < 2) return std::nullopt;
  // Capitals are lowered first, so 'C' and 'c' both give column 2.
  const int column = std::tolower(static_cast<unsigned char>(text[0])) - 'a';
  if (column < 0 || column >= shape.Columns()) return std::nullopt;
  // Ends one past the last digit, the letter counted: 3 for a two-digit row, so 1 below means no
  // digit and above 3 means three digits or more.
  std::size_t digits = 1;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
  // A row has one or two digits and no leading zero.
  if (digits == 1 || digits > 3 || text[1] == '0') return std::nullopt;
  int row = 0;
  for (std::size_t i = 1; i < digits; ++i) row = row * 10 + (text[i] - '0');
  if (row > shape.Rows()) return std::nullopt;
  text.remove_prefix(digits);
  // Rows count from the bottom, Y from the top: on 7 rows, a1 gives Y 6 and a7 gives Y 0.
  return Cell{column, shape.Rows() - row};
}

}  // namespace

std::string CellName(Cell cell, const BoardShape& shape) {
  return std::string(1, char('a' + cell.X)) + std::to_string(shape.Rows() - cell.Y);
}

std::optional<Cell> CellNamed(std::string_view text, const BoardShape& shape) {
  const auto cell = TakeCell(text, shape);
  // The whole text must be the name: 'c3x' is refused.
  if (!cell || !text.empty()) return std::nullopt;
  return cell;
}

std::string MoveText(Move move, const BoardShape& shape) {
  const std::string target = CellName(shape.To(move), shape);
  // A clone is written as its target alone, so a source it names is lost when the text is read
  // back.
  return move.jump ? CellName(shape.From(move), shape) + target : target;
}

std::optional<Move> MoveNamed(std::string_view text, const BoardShape& shape) {
  const auto first = TakeCell(text, shape);
  if (!first) return std::nullopt;
  if (text.empty()) return Move::Clone(shape.IndexOf(*first));
  const auto second = TakeCell(text, shape);
  if (!second || !text.empty()) return std::nullopt;
  const int from = shape.IndexOf(*first), to = shape.IndexOf(*second);
  const int distance = shape.Distance(from, to);
  // The same cell twice, and cells farther apart than a jump, are refused here.
  if (distance < 1 || distance > 2) return std::nullopt;
  return shape.MoveBetween(from, to);
}

}  // namespace rules
