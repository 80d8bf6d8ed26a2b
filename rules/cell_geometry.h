// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The cells of a board of one size in a cell set type of one width (Bits256 for every size,
// Bits64 for the boards of at most 64 cells): cell (x, y) is bit x + y × columns in either,
// so a cell has the same number whichever set holds it. The neighbours and jump targets of
// each cell, and the operations on whole sets that the rules and the search build on.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "rules/move.h"

namespace rules {

constexpr int kMaxBoardCells = 19 * 12;

// How many cells of a set each cell has around it, bit-sliced: bit c of plane k is bit k of
// cell c's count (0 … 9 with one set added to the eight neighbours).
template <class Set>
struct NeighbourCounts {
  std::array<Set, 4> planes{};

  int At(int cell) const {
    return int(planes[0].Test(cell)) | int(planes[1].Test(cell)) << 1 | int(planes[2].Test(cell)) << 2 |
           int(planes[3].Test(cell)) << 3;
  }
  // Adds one to the count of each cell of `cells`.
  void Add(const Set& cells) {
    Set carry = cells;
    for (Set& plane : planes) {
      const Set next = plane & carry;
      plane ^= carry;
      carry = next;
    }
  }
  // The cells with a count above 0.
  Set Nonzero() const { return planes[0] | planes[1] | planes[2] | planes[3]; }
  // The highest count among `among`, 0 for an empty set: the planes from the highest down,
  // keeping the cells that have each bit while any does.
  int Highest(Set among) const {
    int best = 0;
    for (int k = 3; k >= 0; --k) {
      const Set with = among & planes[std::size_t(k)];
      if (with.Any()) {
        among = with;
        best |= 1 << k;
      }
    }
    return best;
  }
};

template <class Set>
class CellGeometry {
 public:
  static constexpr int kCells = std::min(Set::kBits, kMaxBoardCells);

  CellGeometry(int columns, int rows) : columns_(columns), all_(Set::Lowest(columns * rows)) {
    for (std::size_t k = 0; k < 3; ++k)
      for (int cell = 0; cell < columns * rows; ++cell) {
        if (cell % columns < columns - int(k)) dropRight_[k].Set(cell);
        if (cell % columns >= int(k)) dropLeft_[k].Set(cell);
      }
    for (int cell = 0; cell < columns * rows; ++cell)
      for (int other = 0; other < columns * rows; ++other) {
        const int d = std::max(std::abs(cell % columns - other % columns), std::abs(cell / columns - other / columns));
        if (d == 1) near_[std::size_t(cell)].Set(other);
        if (d == 2) ring_[std::size_t(cell)].Set(other);
      }
  }

  const Set& All() const { return all_; }
  // The eight neighbours of a cell: the targets of its clones and what a bubble there turns.
  const Set& Near(int cell) const { return near_[std::size_t(cell)]; }
  // The sixteen cells two steps away: the targets of its jumps.
  const Set& Ring(int cell) const { return ring_[std::size_t(cell)]; }

  // The cells at most one (two) steps from some cell of the set, the set included.
  Set Grow1(const Set& cells) const {
    const Set wide = Widen<1>(cells);
    return (wide | (wide << columns_) | (wide >> columns_)) & all_;
  }
  Set Grow2(const Set& cells) const {
    const Set wide = Widen<2>(cells);
    return (wide | (wide << columns_) | (wide >> columns_) | (wide << 2 * columns_) | (wide >> 2 * columns_)) & all_;
  }

  // For every cell, how many of its eight neighbours are in `cells` (bits beyond the board
  // may be set in the planes; only the board's cells are meant to be read). Added as numbers
  // of bit planes: each row's three neighbouring columns first, then the rows above and below
  // with the cell's own row less the cell, so that only six shifts are made.
  NeighbourCounts<Set> CountNeighbours(const Set& cells) const {
    const Set left = (cells & dropLeft_[1]) >> 1, right = (cells & dropRight_[1]) << 1;
    // Each cell's own and side cells, 0 … 3, and its side cells alone, 0 … 2.
    const Set across = left ^ right;
    const Set three0 = across ^ cells, three1 = (left & right) | (cells & across);
    const Set sides0 = across, sides1 = left & right;
    const Set above0 = three0 << columns_, above1 = three1 << columns_;
    const Set below0 = three0 >> columns_, below1 = three1 >> columns_;
    // Bit 0 of the sum, with its carry into bit 1; then bit 1 of the three numbers and that
    // carry, whose two carries make bits 2 and 3.
    NeighbourCounts<Set> counts;
    const Set pair0 = above0 ^ below0;
    counts.planes[0] = pair0 ^ sides0;
    const Set carry0 = (above0 & below0) | (sides0 & pair0);
    const Set pair1 = above1 ^ below1;
    const Set sum1 = pair1 ^ sides1, carry1 = (above1 & below1) | (sides1 & pair1);
    counts.planes[1] = sum1 ^ carry0;
    const Set carry1b = sum1 & carry0;
    counts.planes[2] = carry1 ^ carry1b;
    counts.planes[3] = carry1 & carry1b;
    return counts;
  }

 private:
  // The cells at most `reach` columns left or right of the set, within the rows. The reach is
  // fixed when compiled, so that the shifts are by constants: the search widens sets at every
  // position it looks at.
  template <int reach>
  Set Widen(const Set& cells) const {
    static_assert(reach == 1 || reach == 2, "a cell reaches one or two columns");
    Set wide = cells | ((cells & dropRight_[1]) << 1) | ((cells & dropLeft_[1]) >> 1);
    if constexpr (reach == 2) wide |= ((cells & dropRight_[2]) << 2) | ((cells & dropLeft_[2]) >> 2);
    return wide;
  }

  int columns_;
  Set all_;
  std::array<Set, 3> dropRight_{};  // [k]: all cells but the last k columns
  std::array<Set, 3> dropLeft_{};   // [k]: all cells but the first k columns
  std::array<Set, kCells> near_{}, ring_{};
};

// Makes a legal move of the player with bubbles `mine`: the new bubble, the jumping bubble
// leaving, the opponent's bubbles around the target turning. Returns the turned cells.
template <class Set>
Set MakeMove(const CellGeometry<Set>& g, Set& mine, Set& theirs, Move m) {
  mine.Set(m.to);
  if (m.jump) mine.Reset(m.from);
  const Set turned = g.Near(m.to) & theirs;
  mine |= turned;
  theirs ^= turned;
  return turned;
}

// Calls f(move) for every move of the player with bubbles `mine`: the clones (without a
// source) by target cell, then the jumps by their bubble and target, each in cell order.
template <class Set, typename F>
void ForEachMoveOf(const CellGeometry<Set>& g, const Set& mine, const Set& empty, F&& f) {
  (g.Grow1(mine) & empty).ForEach([&](int to) { f(Move::Clone(to)); });
  mine.ForEach([&](int from) { (g.Ring(from) & empty).ForEach([&](int to) { f(Move::Jump(from, to)); }); });
}

}  // namespace rules
