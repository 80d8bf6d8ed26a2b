// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cell names and move texts: a1 at the bottom left, a clone as its target, a jump as its
// bubble and target; every name reads back as the cell or move it was written for, and text
// that names nothing on the board is refused.
#include <gtest/gtest.h>

#include "rules/notation.h"

namespace {

using rules::BoardShape;
using rules::Cell;
using rules::Move;

TEST(Notation, NamesCellsFromTheBottomLeft) {
  struct Case {
    int columns, rows;
    Cell cell;
    const char* name;
  };
  const Case cases[] = {
      {7, 7, {0, 6}, "a1"},  {7, 7, {0, 0}, "a7"},    {7, 7, {6, 0}, "g7"},   {7, 7, {6, 6}, "g1"},
      {7, 7, {2, 4}, "c3"},  {19, 12, {18, 0}, "s12"}, {19, 12, {0, 11}, "a1"}, {19, 12, {9, 2}, "j10"},
      {5, 5, {4, 4}, "e1"},
  };
  for (const Case& c : cases) {
    const BoardShape& shape = BoardShape::Of(c.columns, c.rows);
    EXPECT_EQ(rules::CellName(c.cell, shape), c.name) << c.columns << " x " << c.rows;
    EXPECT_EQ(rules::CellNamed(c.name, shape), c.cell) << c.name;
  }
  EXPECT_EQ(rules::CellNamed("C3", BoardShape::Of(7, 7)), (Cell{2, 4}));  // capitals are read too
}

TEST(Notation, EveryCellAndMoveOfEveryBoardReadsBackAsWritten) {
  for (int columns = 3; columns <= 19; ++columns)
    for (int rows = 3; rows <= 12; ++rows) {
      const BoardShape& shape = BoardShape::Of(columns, rows);
      for (int from = 0; from < shape.Cells(); ++from) {
        const Cell cell = shape.CellOf(from);
        ASSERT_EQ(rules::CellNamed(rules::CellName(cell, shape), shape), cell);
        for (int to = 0; to < shape.Cells(); ++to) {
          const int distance = shape.Distance(from, to);
          if (distance < 1 || distance > 2) continue;
          const Move move = shape.MoveBetween(from, to);
          const std::string text = rules::MoveText(move, shape);
          ASSERT_EQ(rules::CellNamed(text, shape).has_value(), !move.jump) << text;  // a clone: its target alone
          const auto read = rules::MoveNamed(text, shape);
          ASSERT_TRUE(read.has_value()) << text;
          ASSERT_EQ(*read, move) << text;
          ASSERT_EQ(read->jump, move.jump) << text;
        }
      }
    }
}

TEST(Notation, WritesAndReadsClonesAndJumps) {
  const BoardShape& shape = BoardShape::Of(7, 7);
  const int a1 = shape.IndexOf(Cell{0, 6}), b2 = shape.IndexOf(Cell{1, 5}), c3 = shape.IndexOf(Cell{2, 4});
  EXPECT_EQ(rules::MoveText(Move::Clone(c3), shape), "c3");
  EXPECT_EQ(rules::MoveText(Move::Clone(b2, a1), shape), "b2");  // the bubble of a clone is not written
  EXPECT_EQ(rules::MoveText(Move::Jump(a1, c3), shape), "a1c3");
  EXPECT_EQ(rules::MoveNamed("c3", shape), Move::Clone(c3));
  EXPECT_FALSE(rules::MoveNamed("c3", shape)->HasSource());
  // Two cells a step apart: a clone by the bubble named first.
  const auto named = rules::MoveNamed("a1b2", shape);
  ASSERT_TRUE(named.has_value());
  EXPECT_FALSE(named->jump);
  EXPECT_EQ(named->from, a1);
  EXPECT_EQ(rules::MoveNamed("A1C3", shape), Move::Jump(a1, c3));
}

TEST(Notation, RefusesTextThatNamesNothingOnTheBoard) {
  const BoardShape& shape = BoardShape::Of(7, 7);
  for (const char* text : {"", "a", "1", "1a", "a0", "a8", "h1", "a01", "a1c", "a1a1", "a1d1", "a1d4", "c3 ", " c3",
                           "c3c3c3", "a-1", "a123", "@1", "a1@2"}) {
    EXPECT_FALSE(rules::MoveNamed(text, shape).has_value()) << '"' << text << '"';
  }
  for (const char* text : {"", "a", "a0", "a8", "h1", "a01", "a1b2", "b", "aa1"}) {
    EXPECT_FALSE(rules::CellNamed(text, shape).has_value()) << '"' << text << '"';
  }
  const BoardShape& large = BoardShape::Of(19, 12);
  EXPECT_TRUE(rules::CellNamed("s12", large).has_value());
  EXPECT_FALSE(rules::CellNamed("t1", large).has_value());
  EXPECT_FALSE(rules::CellNamed("a13", large).has_value());
}

}  // namespace
