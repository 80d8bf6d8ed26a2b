// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The cells of a board of one size as bit sets: cell (x, y) is bit x + y × columns, the slot
// the board gives it. Each size is worked out once, on first use from any thread, and kept.
#include <memory>

#include "rules/bits256.h"
#include "rules/bits64.h"
#include "rules/cell_geometry.h"
#include "rules/move.h"
#include "rules/types.h"

namespace rules {

class BoardShape {
 public:
  static constexpr int kMaxCells = kMaxBoardCells;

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

  const Bits256& All() const { return wide_.All(); }
  // The eight neighbours of a cell: the targets of its clones and what a bubble there turns.
  const Bits256& Near(int cell) const { return wide_.Near(cell); }
  // The sixteen cells two steps away: the targets of its jumps.
  const Bits256& Ring(int cell) const { return wide_.Ring(cell); }
  // The cells at most one (two) steps from some cell of the set, the set included.
  Bits256 Grow1(const Bits256& cells) const { return wide_.Grow1(cells); }
  Bits256 Grow2(const Bits256& cells) const { return wide_.Grow2(cells); }

  // Whether the board's cells fit in a Bits64.
  bool FitsIn64() const { return Cells() <= Bits64::kBits; }
  // The cells in sets of type Set: Bits256, or Bits64 on a board that fits in it.
  template <class Set>
  const CellGeometry<Set>& Geometry() const;

 private:
  BoardShape(int columns, int rows);

  int columns_, rows_;
  CellGeometry<Bits256> wide_;
  std::unique_ptr<const CellGeometry<Bits64>> narrow_;  // only on a board that fits
};

template <>
inline const CellGeometry<Bits256>& BoardShape::Geometry<Bits256>() const {
  return wide_;
}
template <>
inline const CellGeometry<Bits64>& BoardShape::Geometry<Bits64>() const {
  return *narrow_;
}

}  // namespace rules
