// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record of a game gives the position before each of its moves, and the result once the
// last move ended the game.
#include <gtest/gtest.h>

#include "record/game_record.h"

namespace {

using rules::Move;
using rules::Position;

TEST(GameRecord, GivesThePositionBeforeEachMove) {
  record::GameRecord game;
  game.start = Position::Start(5, 5);
  const rules::BoardShape& shape = game.start.Shape();
  // Blue clones from the top-left corner, Green jumps from the top-right next to the new
  // bubble and turns it, Blue clones beside both and turns them back.
  const Move moves[] = {Move::Clone(shape.CellAt(1, 1)), Move::Jump(shape.CellAt(4, 0), shape.CellAt(2, 0)),
                        Move::Clone(shape.CellAt(1, 0), shape.CellAt(0, 0))};
  std::vector<Position> expected{game.start};
  for (const Move m : moves) {
    game.moves.push_back({m, expected.back().ToMove(), "Person", false});
    expected.push_back(expected.back());
    expected.back().Play(m);
  }
  for (std::size_t ply = 0; ply < expected.size(); ++ply) EXPECT_EQ(game.PositionAt(ply), expected[ply]) << ply;
  const Position last = game.PositionAt(3);
  EXPECT_EQ(last.Owner(shape.CellAt(2, 0)), rules::kBlue);  // Green's jumper turned
  EXPECT_EQ(last.Count(rules::kBlue), 5);
  EXPECT_EQ(last.Count(rules::kGreen), 1);
  EXPECT_THROW(game.PositionAt(4), std::out_of_range);
  EXPECT_FALSE(game.Result().has_value());
}

TEST(GameRecord, GivesTheResultWhenTheLastMoveEndsTheGame) {
  record::GameRecord game;
  // 3 x 3: Blue everywhere but the middle and a corner of Green's; Blue filling the middle
  // turns the corner and ends the game.
  game.start = Position::Empty(3, 3, rules::kBlue);
  const rules::BoardShape& shape = game.start.Shape();
  for (int cell = 0; cell < shape.Cells(); ++cell) game.start.Put(cell, rules::kBlue);
  game.start.Put(shape.CellAt(1, 1), rules::kNoOwner);
  game.start.Put(shape.CellAt(2, 2), rules::kGreen);
  EXPECT_FALSE(game.Result().has_value());
  game.moves.push_back({Move::Clone(shape.CellAt(1, 1)), rules::kBlue, "Expert", true});
  ASSERT_TRUE(game.Result().has_value());
  EXPECT_EQ(*game.Result(), rules::Outcome::BlueWins);
}

}  // namespace
