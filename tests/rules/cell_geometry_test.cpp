// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's cells in either set width: on every board that fits 64 cells, the 64-bit sets
// give exactly the 256-bit sets' neighbours, growth, moves and captures; and the bit-sliced
// neighbour counts agree with counting each cell's neighbours one by one, on boards of both
// widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "rules/board_shape.h"

namespace {

using rules::Bits256;
using rules::Bits64;

// Each cell below cells is set on its own when a draw modulo 8 falls below fill, so fill 0 gives
// the empty set, fill 4 about half the cells and fill 8 or more every cell; bits at or above cells
// stay clear, so the set never leaves the board.
template <class Set>
Set RandomSet(int cells, unsigned fill, std::mt19937& rng) {
  Set s;
  for (int cell = 0; cell < cells; ++cell)
    if (rng() % 8 < fill) s.Set(cell);
  return s;
}

// The moves are kept in the order ForEachMoveOf reports them, so comparing two of these vectors
// checks order as well as content.
template <class Set>
std::vector<rules::Move> MovesOf(const rules::CellGeometry<Set>& g, const Set& mine, const Set& empty) {
  std::vector<rules::Move> moves;
  rules::ForEachMoveOf(g, mine, empty, [&](rules::Move m) { moves.push_back(m); });
  return moves;
}

TEST(CellGeometry, SixtyFourBitSetsAgreeWithWideSetsOnEveryBoardThatFits) {
  std::mt19937 rng(17);
  int boards = 0;
  for (int columns = 3; columns <= 19; ++columns)
    for (int rows = 3; rows <= 12; ++rows) {
      const rules::BoardShape& shape = rules::BoardShape::Of(columns, rows);
      // For example, 8 x 8 makes 64 cells and fits, while 9 x 8 makes 72 and does not.
      ASSERT_EQ(shape.FitsIn64(), columns * rows <= 64);
      if (!shape.FitsIn64()) continue;
      ++boards;
      SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
      const auto& wide = shape.Geometry<Bits256>();
      const auto& narrow = shape.Geometry<Bits64>();
      // Bits64::Of narrows a wide set, so equal All sets mean both geometries cover the same
      // cells.
      ASSERT_EQ(Bits64::Of(wide.All()), narrow.All());
      for (int cell = 0; cell < shape.Cells(); ++cell) {
        ASSERT_EQ(Bits64::Of(wide.Near(cell)), narrow.Near(cell)) << cell;
        ASSERT_EQ(Bits64::Of(wide.Ring(cell)), narrow.Ring(cell)) << cell;
      }
      for (int i = 0; i < 40; ++i) {
        const int cells = shape.Cells();
        // From empty through sparse and crowded to full, mine and theirs never overlapping.
        Bits256 mine = RandomSet<Bits256>(cells, unsigned(i % 9), rng);
        // Without(mine) keeps the two sides disjoint, as on a real board.
        Bits256 theirs = RandomSet<Bits256>(cells, 4, rng).Without(mine);
        // Empty cells are those of the board that neither side holds; ForEachMoveOf and MakeMove
        // both work from these three disjoint sets.
        const Bits256 empty = wide.All().Without(mine | theirs);
        Bits64 mine64 = Bits64::Of(mine), theirs64 = Bits64::Of(theirs);
        ASSERT_EQ(Bits64::Of(wide.Grow1(mine)), narrow.Grow1(mine64));
        ASSERT_EQ(Bits64::Of(wide.Grow2(mine)), narrow.Grow2(mine64));
        ASSERT_EQ(mine.Count(), mine64.Count());
        const std::vector<rules::Move> moves = MovesOf(wide, mine, empty);
        ASSERT_EQ(moves, MovesOf(narrow, mine64, Bits64::Of(empty)));
        if (moves.empty()) continue;
        // Only one random move is played per drawn position; the move lists themselves were
        // already compared in full.
        const rules::Move m = moves[rng() % moves.size()];
        const Bits256 turned = rules::MakeMove(wide, mine, theirs, m);
        ASSERT_EQ(Bits64::Of(turned), rules::MakeMove(narrow, mine64, theirs64, m));
        // Whatever MakeMove does to the sets passed in, the wide and narrow sets must still match
        // after it.
        ASSERT_EQ(Bits64::Of(mine), mine64);
        ASSERT_EQ(Bits64::Of(theirs), theirs64);
      }
    }
  // The count guards against the FitsIn64 skip passing the test on almost no boards.
  EXPECT_GT(boards, 20);
}

// Counts of set plus one for each cell of extra are compared cell by cell with a direct count of
// neighbours; Highest over among must equal the largest expected count there, and 0 when among is
// empty, since highest starts at 0.
template <class Set>
void ExpectCountsAsOneByOne(const rules::CellGeometry<Set>& g, int cells, std::mt19937& rng) {
  for (int i = 0; i < 30; ++i) {
    const Set set = RandomSet<Set>(cells, unsigned(i % 9), rng);
    const Set extra = RandomSet<Set>(cells, 3, rng);
    const Set among = RandomSet<Set>(cells, unsigned(i % 5), rng);
    rules::NeighbourCounts<Set> counts = g.CountNeighbours(set);
    counts.Add(extra);
    int highest = 0;
    for (int cell = 0; cell < cells; ++cell) {
      const int want = (g.Near(cell) & set).Count() + (extra.Test(cell) ? 1 : 0);
      ASSERT_EQ(counts.At(cell), want) << "cell " << cell;
      if (among.Test(cell)) highest = std::max(highest, want);
    }
    ASSERT_EQ(counts.Highest(among), highest);
  }
}

TEST(CellGeometry, NeighbourCountsAgreeWithCountingEachCell) {
  std::mt19937 rng(23);
  // The 3 x 3 board is the smallest; 8 x 8 fills exactly 64 cells, 9 x 7 makes 63 and 4 x 12 makes
  // 48, so these also run the 64-bit sets; 13 x 9 and 19 x 12 fit only the 256-bit sets.
  for (const auto& [columns, rows] : {std::pair{3, 3}, {7, 7}, {8, 8}, {9, 7}, {13, 9}, {19, 12}, {4, 12}}) {
    SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
    const rules::BoardShape& shape = rules::BoardShape::Of(columns, rows);
    ExpectCountsAsOneByOne(shape.Geometry<Bits256>(), shape.Cells(), rng);
    if (shape.FitsIn64()) ExpectCountsAsOneByOne(shape.Geometry<Bits64>(), shape.Cells(), rng);
  }
}

}  // namespace
