// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A game without a display: the same rules, the same computer, step for step the same game as
// on a display, while nothing is drawn, written or reported.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/computer_player.h"
#include "engine/play_plane.h"
#include "platform/random.h"
#include "tests/support/picture_check.h"
#include "tests/support/random_clicks.h"
#include "tests/support/test_display.h"

namespace {

using rules::kGreen;
using testing_display::Display;
using testing_display::TestGame;

// One side of the comparison: a game, the clicker's generator and the game's own generator,
// which the two games share in turn.
struct Side {
  Side(int sizeX, int sizeY, Display shown, std::uint32_t seed) : g(sizeX, sizeY, shown), clicks(seed), random(seed) {}
  TestGame g;
  std::mt19937 clicks;
  std::uint32_t random;
};

// One step as the window makes it: a tick, every fifth a pulse, and at rest a random click
// for Blue or the computer's two clicks for Green.
void Step(Side& s, int tick) {
  platform::SetRandSeed(s.random);
  engine::TPlayPlane& board = s.g.board();
  board.Tick();
  if (tick % 5 == 4) engine::StartRandomPulse(s.g.game);
  if (s.g.game.AllIdle) {
    if (board.FPlayer() != kGreen) {
      const rules::Cell cell = testing_display::RandomClick(board, s.clicks);
      board.Click(cell.X, cell.Y);
    } else if (const auto choice = engine::ChooseComputerMove(s.g.game)) {
      board.Click(board.Shape().From(*choice).X, board.Shape().From(*choice).Y);
      board.Click(board.Shape().To(*choice).X, board.Shape().To(*choice).Y);
    }
  }
  s.random = platform::RandSeed();
}

// Everything of a game that its rules decide, and the state of its random generator.
std::vector<int> Played(const Side& s) {
  const engine::GameState& game = s.g.game;
  const engine::TPlayPlane& board = *game.Plane;
  std::vector<int> v = {board.FPlayer(), board.FSelected(), board.FSelX(), board.FSelY(), game.AllIdle,
                        game.TurnFinished, game.GameOverPending, game.RoundNo, game.BlueCount, game.GreenCount,
                        game.TotalCount, int(s.random)};
  for (const auto& b : board.FCells()) {
    if (!b) {
      v.push_back(-1);
      continue;
    }
    v.insert(v.end(), {b->FOwner(), b->FState(), b->FFrame(), b->FTurnFrom(), b->FPulseUp()});
  }
  return v;
}

TEST(NoDisplay, AGameWithoutADisplayPlaysStepForStepAsOneOnADisplay) {
  struct Case {
    int sizeX, sizeY;
    std::uint32_t seed;
  };
  const Case cases[] = {{7, 7, 1}, {3, 3, 9}, {19, 12, 4}, {11, 5, 77}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sizeX) + " x " + std::to_string(c.sizeY) + ", seed " + std::to_string(c.seed));
    Side shown(c.sizeX, c.sizeY, Display::Attached, c.seed);
    Side bare(c.sizeX, c.sizeY, Display::None, c.seed);
    ASSERT_EQ(Played(bare), Played(shown));
    int tick = 0;
    for (; tick < 100000 && shown.g.display.host.gameOvers == 0; ++tick) {
      Step(shown, tick);
      Step(bare, tick);
      ASSERT_EQ(Played(bare), Played(shown)) << "tick " << tick;
    }
    ASSERT_EQ(shown.g.display.host.gameOvers, 1) << "no end within " << tick << " ticks";
    // The bare game ended in the same step: the player to move has no move.
    EXPECT_FALSE(bare.g.board().PlayerCanMove(bare.g.board().FPlayer()));
    // Nothing was drawn on, written to or reported to the display that was never attached.
    const testing_display::TestDisplay& unused = bare.g.display;
    EXPECT_EQ(unused.image.Width(), 0);
    EXPECT_TRUE(testing_display::SamePicture(unused.indicator, platform::Bitmap(64, 64)));  // black as made
    EXPECT_EQ(unused.statusBar1.PanelText(2), "");
    EXPECT_EQ(unused.statusBar2.Color(), platform::clBtnFace);
    const testing_display::RecordingHost& host = unused.host;
    EXPECT_EQ(host.placeCalls + host.boardRepaints + host.indicatorRepaints + host.gameOvers, 0);
    EXPECT_EQ(bare.g.board().Canvas(), nullptr);
  }
}

TEST(NoDisplay, ADisplayWithOnlySomeOfItsPartsIsRefused) {
  testing_display::TestDisplay parts;
  for (int missing = 0; missing < 6; ++missing) {
    SCOPED_TRACE("part " + std::to_string(missing) + " missing");
    engine::GameState game;
    parts.Attach(game);
    engine::BoardDisplay& d = game.display;
    switch (missing) {
      case 0: d.image = nullptr; break;
      case 1: d.lists = nullptr; break;
      case 2: d.statusBar1 = nullptr; break;
      case 3: d.statusBar2 = nullptr; break;
      case 4: d.indicator = nullptr; break;
      default: d.host = nullptr; break;
    }
    EXPECT_THROW(engine::TPlayPlane(game, 7, 7), std::invalid_argument);
  }
  EXPECT_EQ(parts.host.placeCalls, 0);
}

}  // namespace
