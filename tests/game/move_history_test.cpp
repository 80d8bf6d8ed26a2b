// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Taking moves back and making them again: which kept position each goes to, with the computer
// playing Green and between two persons, and a kept position shown again at rest at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation.h"
#include "game/move_history.h"
#include "engine/play_plane.h"
#include "engine/status.h"
#include "tests/support/picture_check.h"
#include "tests/support/test_display.h"

namespace {

using game::KeptPosition;
using rules::kBlue;
using rules::kGreen;
using game::MoveHistory;
using testing_display::SamePicture;
using testing_display::Shown;
using testing_display::ShownIn;
using testing_display::TestGame;

KeptPosition Position(rules::Player toMove) {
  KeptPosition kept;
  kept.Position.ToMove = toMove;
  return kept;
}

// Runs the steps on a history and returns the index of the current position after each:
// 'b' or 'g' a turn ending with Blue or Green to move, 'U' undo, 'R' redo; '-' stands for an
// undo or redo that found nothing to go to.
std::string Walk(MoveHistory& history, bool computer, const std::string& steps) {
  std::string indexes;
  for (const char step : steps) {
    if (step == 'b' || step == 'g') {
      history.Record(Position(step == 'b' ? kBlue : kGreen));
    } else {
      const bool could = step == 'U' ? history.CanUndo(computer) : history.CanRedo(computer);
      const std::optional<KeptPosition> gone = step == 'U' ? history.Undo(computer) : history.Redo(computer);
      EXPECT_EQ(gone.has_value(), could);
      if (!gone) {
        indexes += '-';
        continue;
      }
    }
    indexes += std::to_string(history.CurrentIndex());
  }
  return indexes;
}

TEST(MoveHistory, UndoAndRedoGoToThePositionsOfAPersonToMove) {
  struct Case {
    const char* what;
    bool computer;
    rules::Player firstToMove;
    std::string steps;
    std::string indexes;
  };
  const Case cases[] = {
      {"nothing to take back or make again at the start", true, kBlue, "UR", "--"},
      {"two persons: one position at a time", false, kBlue, "gbgUUUURRRR", "123210-123-"},
      {"the computer: its reply goes with the move before it", true, kBlue, "gbgbUURR", "12342024"},
      {"the computer's position is gone back to last when it ended the game", true, kBlue, "gbgUURR", "1232023"},
      {"a loaded game with the computer to move has nothing before its reply", true, kGreen, "bU", "1-"},
      {"a turn after an undo drops what could be made again", false, kBlue, "gbgUUbRU", "123212-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MoveHistory history;
    history.Start(Position(c.firstToMove));
    EXPECT_EQ(Walk(history, c.computer, c.steps), c.indexes);
  }
}

TEST(MoveHistory, StartingAfreshForgetsTheGameBefore) {
  MoveHistory history;
  history.Start(Position(kBlue));
  history.Record(Position(kGreen));
  history.Record(Position(kBlue));
  ASSERT_TRUE(history.Undo(false));
  history.Start(Position(kGreen));
  EXPECT_EQ(history.Size(), 1u);
  EXPECT_FALSE(history.CanUndo(false));
  EXPECT_FALSE(history.CanRedo(false));
}

// What the game and its display were at a rest after a turn.
struct Rest {
  KeptPosition kept;
  std::vector<std::string> panels;
  platform::TColor turnColour;
};

// A game between two persons on the test display that keeps each of its rests.
struct PlayedGame : TestGame {
  std::vector<Rest> rests;
  PlayedGame() : TestGame(5, 5) {
    EXPECT_GT(TickUntilIdle(), 0);
    Keep();
  }
  void Keep() {
    Rest rest{game::KeepPosition(game), {}, display.statusBar2.Color()};
    for (int panel = 0; panel < platform::StatusBarModel::kPanels; ++panel)
      rest.panels.push_back(display.statusBar1.PanelText(panel));
    rests.push_back(rest);
  }
  void Move(int fx, int fy, int tx, int ty) {
    board().Click(fx, fy);
    board().Click(tx, ty);
    ASSERT_GT(TickUntilIdle(), 0);
    Keep();
  }
};

TEST(RestorePosition, AKeptPositionShowsAtRestAtOnceAsItWas) {
  PlayedGame g;
  g.Move(0, 0, 1, 1);  // Blue clones
  g.Move(4, 0, 3, 1);  // Green clones
  g.Move(1, 1, 2, 2);  // Blue clones and takes (3, 1)
  g.Move(0, 4, 2, 3);  // Green jumps and takes (2, 2)
  ASSERT_EQ(g.rests.size(), 5u);
  ASSERT_EQ(g.rests[4].kept.Position.Round, 3);
  ASSERT_EQ(g.at(2, 2)->FOwner(), kGreen);

  for (int i = 3; i >= 0; --i) {
    SCOPED_TRACE("rest " + std::to_string(i));
    const Rest& rest = g.rests[std::size_t(i)];
    game::RestorePosition(g.game, rest.kept);
    // The position, the last move, the round, the counts and the player to move as they were.
    EXPECT_EQ(game::KeepPosition(g.game), rest.kept);
    EXPECT_EQ(g.display.statusBar2.Color(), rest.turnColour);
    for (int panel = 0; panel < platform::StatusBarModel::kPanels; ++panel)
      EXPECT_EQ(g.display.statusBar1.PanelText(panel), rest.panels[std::size_t(panel)]) << "panel " << panel;
    // The indicator shows the player to move (also at the start, before it was ever drawn).
    EXPECT_EQ(g.display.indicator.Pixel(32, 32), testing_display::FrameColour(4, rest.kept.Position.ToMove));
    // At rest at once: every bubble whole, every other cell grey, nothing left for a step to do.
    EXPECT_TRUE(g.game.AllIdle);
    EXPECT_TRUE(engine::BoardRests(g.game));
    for (int x = 0; x < 5; ++x)
      for (int y = 0; y < 5; ++y) {
        const engine::TBubble* bubble = g.at(x, y);
        if (bubble) EXPECT_EQ(ShownIn(g.image(), x, y), (Shown{bubble->FOwner() == kBlue ? 2 : 3, 0})) << x << ", " << y;
        else EXPECT_EQ(g.image().Pixel(31 * x + 15, 31 * y + 15), platform::clBoard) << x << ", " << y;
      }
    const platform::Bitmap shown = g.image();
    g.board().Tick();
    EXPECT_TRUE(SamePicture(g.image(), shown));
  }
}

}  // namespace
