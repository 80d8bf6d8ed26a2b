// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Normal on the rules core is the board's greedy computer player: on the same position and
// from the same seed it picks the same bubble and target, or nothing, and leaves the
// generator where the board's player leaves the program's generator. The board's player
// plays Green only; for Blue to move it gets the position with the colours exchanged.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/computer_player.h"
#include "computer/levels.h"
#include "platform/random.h"
#include "tests/support/position_setup.h"
#include "tests/support/test_display.h"

namespace {

using rules::Position;
using testing_display::TestGame;

// Positions of every size and crowding, either player to move; some crowded with the
// mover's own bubbles, where many bubbles have only jumps that turn nothing, which their coins
// may all refuse, and some have no move at all.
Position SomePosition(std::mt19937& rng, int trial) {
  const int columns = std::uniform_int_distribution<int>(3, 19)(rng);
  const int rows = std::uniform_int_distribution<int>(3, 12)(rng);
  const rules::Player toMove = rules::Player(trial % 2);
  if (trial % 5 == 4) {
    const double fill = std::uniform_real_distribution<double>(0.85, 0.99)(rng);
    return test_positions::RandomPosition(columns, rows, fill, toMove, rng, toMove == rules::kBlue ? 0.97 : 0.03);
  }
  const double fill = std::uniform_real_distribution<double>(0.02, 0.98)(rng);
  return test_positions::RandomPosition(columns, rows, fill, toMove, rng);
}

TEST(NormalLevel, ChoosesAsTheBoardsComputerPlayerWithTheSameDraws) {
  std::mt19937 rng(2718);
  const std::atomic<bool> stop{false};
  int chosen = 0, over = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    const Position pos = SomePosition(rng, trial);
    const Position asGreen = pos.ToMove() == rules::kGreen ? pos : test_positions::Swapped(pos);
    SCOPED_TRACE(::testing::Message() << "trial " << trial << ", " << pos.Shape().Columns() << " x " << pos.Shape().Rows());
    TestGame g(pos.Shape().Columns(), pos.Shape().Rows());
    test_positions::ShowOnBoard(g, asGreen);
    const std::uint32_t seed = std::uint32_t(rng());
    platform::SetRandSeed(seed);
    const auto board = engine::ChooseComputerMove(g.game);
    platform::RandomGenerator own(seed);
    computer::SearchTables tables;
    const auto core =
        computer::ChooseMove(computer::Level::Normal, pos, computer::DefaultLimits(computer::Level::Normal), stop, own, tables);
    ASSERT_EQ(core.has_value(), board.has_value());
    ASSERT_EQ(own.Seed(), platform::RandSeed());
    if (!core) {
      ASSERT_TRUE(pos.IsOver());
      ++over;
      continue;
    }
    ++chosen;
    // Both name the bubble to select, and the same cells, each through its own board's shape.
    ASSERT_TRUE(core->HasSource());
    ASSERT_TRUE(board->HasSource());
    EXPECT_EQ(pos.Shape().From(*core), g.board().Shape().From(*board));
    EXPECT_EQ(pos.Shape().To(*core), g.board().Shape().To(*board));
    EXPECT_EQ(core->jump, board->jump);
    EXPECT_EQ(core->IsClone(), pos.Shape().Distance(core->from, core->to) == 1);
  }
  // Both ways of coming out were met.
  EXPECT_GT(chosen, 2000);
  EXPECT_GT(over, 10);
}

}  // namespace
