// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The cells of a board of one size as bit sets: cell (x, y) is bit x + y × columns, the slot
// the board gives it. Each size is worked out once, on first use from any thread, and kept.
#include <array>

#include "rules/bits256.h"
#include "rules/move.h"
#include "rules/types.h"

namespace rules {

class BoardShape {
 public:
  static constexpr int kMaxCells = 19 * 12;

  // The shape of a board of the given size (3 … 19 columns, 3 … 12 rows).
  static const BoardShape& Of(int columns, int rows);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  int Cells() const { return columns_ * rows_; }
  int CellAt(int x, int y) const { return x + y * columns_; }
  int X(int cell) const { return cell % columns_; }
  int Y(int cell) const { return cell / columns_; }
  bool OnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < columns_ && y < rows_; }
  // The larger of the column and the row difference.
  int Distance(int a, int b) const;

  // Between the board's cells (column, row) and the rules' cell numbers: the one conversion.
  Cell CellOf(int cell) const { return {X(cell), Y(cell)}; }
  int IndexOf(Cell c) const { return CellAt(c.X, c.Y); }
  // The cells of a move whose source is named: the bubble that makes it, and its target.
  Cell From(Move m) const { return CellOf(m.from); }
  Cell To(Move m) const { return CellOf(m.to); }
  // The move of the bubble in `from` to `to`, which is one or two steps away: a clone naming
  // its source, or a jump.
  Move MoveBetween(int from, int to) const { return Distance(from, to) == 1 ? Move::Clone(to, from) : Move::Jump(from, to); }
  Move MoveBetween(Cell from, Cell to) const { return MoveBetween(IndexOf(from), IndexOf(to)); }

  const Bits256& All() const { return all_; }
  // The eight neighbours of a cell: the targets of its clones and what a bubble there turns.
  const Bits256& Near(int cell) const { return near_[std::size_t(cell)]; }
  // The sixteen cells two steps away: the targets of its jumps.
  const Bits256& Ring(int cell) const { return ring_[std::size_t(cell)]; }
  // The cells at most one (two) steps from some cell of the set, the set included.
  Bits256 Grow1(const Bits256& cells) const;
  Bits256 Grow2(const Bits256& cells) const;

 private:
  BoardShape(int columns, int rows);
  // The cells at most `reach` columns left or right of the set, within the rows.
  Bits256 Widen(const Bits256& cells, int reach) const;

  int columns_, rows_;
  Bits256 all_;
  std::array<Bits256, 3> dropRight_;  // [k]: all cells but the last k columns
  std::array<Bits256, 3> dropLeft_;   // [k]: all cells but the first k columns
  std::array<Bits256, kMaxCells> near_, ring_;
};

}  // namespace rules
