// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random games on the animated board, followed move by move by the rules core: whenever the
// board comes to rest after a move, both hold the same position, the moves the rules core
// lists are exactly the moves the board takes, and the game ends, with the same result, just
// when the rules core says it does.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>

#include "engine/animation.h"
#include "engine/play_plane.h"
#include "rules/position.h"
#include "engine/position_of_board.h"
#include "engine/saved_game.h"
#include "platform/random.h"
#include "tests/support/position_setup.h"
#include "tests/support/random_clicks.h"
#include "tests/support/test_display.h"

namespace {

using rules::Move;
using rules::Position;
using testing_display::TestGame;

using MoveSet = std::set<std::pair<int, int>>;  // (from, to), from Move::kAnySource for a clone

MoveSet Listed(const Position& p) {
  MoveSet set;
  for (const Move m : rules::LegalMoves(p)) set.insert({m.from, m.to});
  return set;
}

// The move from the selected cell to a target, as the rules core writes it.
Move MoveOf(const Position& p, rules::Cell from, rules::Cell to) { return p.Shape().MoveBetween(from, to).Canonical(); }

// The moves the board at rest takes: every bubble it lets the player select, with every cell
// the selection takes as a target. With `clicking`, each bubble is clicked to select it and
// clicked again to undo that; otherwise the bubble's own test, which the click makes, is asked
// (a click draws the highlights, which would cost most of this test's time every time).
MoveSet MovesTheBoardTakes(TestGame& g, bool clicking) {
  engine::TPlayPlane& board = g.board();
  if (board.FSelected()) board.Click(board.FSelX(), board.FSelY());
  const Position p = engine::PositionOf(board);
  MoveSet set;
  for (int x = 0; x < board.FSizeX(); ++x)
    for (int y = 0; y < board.FSizeY(); ++y) {
      engine::TBubble* b = board.BubbleAt(x, y);
      if (clicking) {
        board.Click(x, y);
        if (!board.FSelected()) continue;
      } else {
        if (!b || b->FOwner() != board.FPlayer()) continue;
        b->ScanArea();
        if (!b->CanMove()) continue;
      }
      for (int tx = 0; tx < board.FSizeX(); ++tx)
        for (int ty = 0; ty < board.FSizeY(); ++ty) {
          std::uint8_t adjacent = 0;
          if (b->TargetKind(tx, ty, adjacent)) {
            const Move m = MoveOf(p, {x, y}, {tx, ty});
            set.insert({m.from, m.to});
          }
        }
      if (!clicking) continue;
      board.Click(x, y);
      EXPECT_FALSE(board.FSelected());
    }
  return set;
}

engine::SavedGame SavedOf(const Position& p) {
  engine::SavedGame saved{p.Shape().Columns(), p.Shape().Rows(), p.ToMove(), 1, {}};
  for (int cell = 0; cell < p.Shape().Cells(); ++cell) {
    const std::uint8_t owner = p.Owner(cell);
    saved.Codes.push_back(owner == rules::kBlue ? engine::kBlueCode : owner == rules::kGreen ? engine::kGreenCode : engine::kEmptyCode);
  }
  return saved;
}

rules::Outcome OutcomeOfCounts(const engine::GameState& game) {
  if (game.BlueCount > game.GreenCount) return rules::Outcome::BlueWins;
  if (game.GreenCount > game.BlueCount) return rules::Outcome::GreenWins;
  return rules::Outcome::Draw;
}

// One random click on a board at rest, checked against the rules core, which follows any
// move the click makes.
void ClickAndFollow(TestGame& g, Position& tracked, std::mt19937& rng, bool& moved) {
  engine::TPlayPlane& board = g.board();
  const bool wasSelected = board.FSelected();
  const rules::Cell sel{board.FSelX(), board.FSelY()};
  const rules::Cell c = testing_display::RandomClick(board, rng);
  board.Click(c.X, c.Y);
  const rules::BoardShape& s = tracked.Shape();
  const int cell = s.CellAt(c.X, c.Y);
  moved = g.game.TurnFinished;
  if (!wasSelected) {
    const bool canMove = tracked.Owner(cell) == tracked.ToMove() &&
                         ((s.Near(cell) | s.Ring(cell)) & tracked.EmptyCells()).Any();
    ASSERT_EQ(board.FSelected(), canMove) << "click on (" << c.X << ", " << c.Y << ")";
    return;
  }
  if (c == sel) return;
  const Move m = MoveOf(tracked, sel, c);
  ASSERT_EQ(moved, Listed(tracked).count({m.from, m.to}) == 1)
      << "(" << sel.X << ", " << sel.Y << ") to (" << c.X << ", " << c.Y << ")";
  if (moved) tracked.Play(m);
}

// Plays one game of random clicks, from the start or from a random saved position.
void FollowRandomGame(int columns, int rows, std::uint32_t seed, bool loaded) {
  SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows) + ", seed " + std::to_string(seed) +
               (loaded ? ", loaded" : ""));
  TestGame g(columns, rows);
  platform::SetRandSeed(seed);
  std::mt19937 rng(seed);
  Position tracked = Position::Start(columns, rows);
  if (loaded) {
    const double fill = std::uniform_real_distribution<double>(0.05, 0.9)(rng);
    tracked = test_positions::RandomPosition(columns, rows, fill, rules::Player(rng() % 2), rng);
    engine::ApplySavedGame(g.game, SavedOf(tracked));
  }
  bool fresh = true;  // the board has not been compared since the last move
  int rests = 0;
  for (int tick = 0; tick < 400000; ++tick) {
    g.board().Tick();
    if (tick % 5 == 4) engine::StartRandomPulse(g.game);
    if (!g.game.AllIdle) continue;
    if (fresh) {
      fresh = false;
      ASSERT_EQ(engine::PositionOf(g.board()), tracked) << "tick " << tick;
      if (g.display.host.gameOvers > 0) {
        ASSERT_TRUE(tracked.IsOver());
        ASSERT_EQ(tracked.Result(), OutcomeOfCounts(g.game));
        return;
      }
      ASSERT_EQ(MovesTheBoardTakes(g, rests++ % 16 == 0), Listed(tracked)) << "tick " << tick;
      // The board tests for the end only after a move: a loaded position without a move
      // stays on the board for ever, with nothing to select.
      if (tracked.IsOver()) {
        ASSERT_TRUE(loaded);
        ASSERT_EQ(tracked.Count(tracked.ToMove()) + tracked.Count(rules::Opponent(tracked.ToMove())),
                  tracked.Occupied().Count());
        return;
      }
    }
    bool moved = false;
    ASSERT_NO_FATAL_FAILURE(ClickAndFollow(g, tracked, rng, moved));
    fresh = fresh || moved;
  }
  FAIL() << "the game did not end";
}

TEST(RulesCore, FollowsThousandsOfRandomGamesOnTheAnimatedBoard) {
  std::mt19937 sizes(15);
  for (std::uint32_t game = 0; game < 2000; ++game) {
    // Most games on small boards, which fill up and end in every way; some on any size.
    const bool small = game % 4 != 0;
    const int columns = std::uniform_int_distribution<int>(3, small ? 8 : 19)(sizes);
    const int rows = std::uniform_int_distribution<int>(3, small ? 8 : 12)(sizes);
    ASSERT_NO_FATAL_FAILURE(FollowRandomGame(columns, rows, 1000u + game, game % 3 == 2));
  }
}

}  // namespace
