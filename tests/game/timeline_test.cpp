// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one timeline: which position taking back and making again go to, for every seating
// (a person or the computer in either seat, or in neither), and that a position gone to is
// the record's; then a kept position shown again at rest at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/play_plane.h"
#include "engine/status.h"
#include "game/kept_position.h"
#include "game/timeline.h"
#include "rules/position.h"
#include "tests/support/picture_check.h"
#include "tests/support/test_display.h"

namespace {

using game::KeptPosition;
using game::Timeline;
using rules::kBlue;
using rules::kGreen;
using testing_display::SamePicture;
using testing_display::Shown;
using testing_display::ShownIn;
using testing_display::TestGame;

// Makes the first legal move in the position the timeline shows, as `by` would record it.
void PlayOne(Timeline& timeline) {
  const rules::Position now = timeline.Record().PositionAt(timeline.Ply());
  timeline.Played({rules::LegalMoves(now).front(), now.ToMove(), "Person", false});
}

// Runs the steps on a timeline whose seats are given as "PC" (a person on Blue, the computer
// on Green) and returns the ply shown after each: 'm' a move, 'U' undo, 'R' redo; '-' stands
// for an undo or redo that found nothing to go to.
std::string Walk(Timeline& timeline, const std::string& seats, const std::string& steps) {
  const Timeline::PersonMoves person = [&seats](rules::Player colour) { return seats[colour] == 'P'; };
  std::string plies;
  for (const char step : steps) {
    if (step == 'm') {
      PlayOne(timeline);
    } else {
      const auto target = step == 'U' ? timeline.UndoTarget(person) : timeline.RedoTarget(person);
      if (!target) {
        plies += '-';
        continue;
      }
      timeline.GoTo(*target);
    }
    plies += std::to_string(timeline.Ply());
  }
  return plies;
}

TEST(Timeline, UndoAndRedoGoToThePositionsOfAPersonToMove) {
  struct Case {
    const char* what;
    const char* seats;
    rules::Player firstToMove;
    std::string steps;
    std::string plies;
  };
  const Case cases[] = {
      {"nothing to take back or make again at the start", "PC", kBlue, "UR", "--"},
      {"two persons: one position at a time", "PP", kBlue, "mmmUUUURRRR", "123210-123-"},
      {"the computer on Green: its reply goes with the move before it", "PC", kBlue, "mmmmUURR", "12342024"},
      {"the computer on Blue: the person's move goes with the reply before it", "CP", kBlue, "mmmmUUURR",
       "123431-34"},
      {"the computer's position is gone back to last when it ended the game", "PC", kBlue, "mmmUURR", "1232023"},
      {"a game with the computer to move first has nothing before its reply", "PC", kGreen, "mU", "1-"},
      {"a watched game has nothing to take back", "CC", kBlue, "mmUR", "12--"},
      {"a move after an undo drops what could be made again", "PP", kBlue, "mmmUUmRU", "123212-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rules::Position start = rules::Position::Start(5, 5);
    start.SetToMove(c.firstToMove);
    Timeline timeline;
    timeline.Start(start, 1, {"Person", "Person"});
    EXPECT_EQ(Walk(timeline, c.seats, c.steps), c.plies);
  }
}

TEST(Timeline, APositionGoneToIsTheRecordsAndTakingBackStopsWhereTheGameBeganHere) {
  Timeline timeline;
  timeline.Start(rules::Position::Start(5, 5), 1, {"Person", "Person"});
  for (int i = 0; i < 4; ++i) PlayOne(timeline);
  const Timeline::PersonMoves both = [](rules::Player) { return true; };
  timeline.GoTo(*timeline.UndoTarget(both));
  EXPECT_EQ(timeline.Ply(), 3u);
  EXPECT_EQ(timeline.UpToBoard().moves.size(), 3u);
  EXPECT_EQ(timeline.Record().moves.size(), 4u) << "the move taken back stays until another is made";
  const KeptPosition kept = timeline.At(3);
  EXPECT_EQ(kept.Position, game::SavedGameOf(timeline.Record().PositionAt(3), 2));
  EXPECT_EQ(kept.LastMove, rules::WithSource(timeline.Record().PositionAt(2), timeline.Record().moves[2].move));
  EXPECT_EQ(timeline.At(0).LastMove, std::nullopt);

  timeline.PlayingFrom(2);
  EXPECT_EQ(timeline.Ply(), 2u);
  EXPECT_FALSE(timeline.UndoTarget(both).has_value()) << "played from move 2";
  EXPECT_EQ(timeline.RedoTarget(both), 3u);

  record::GameRecord opened = timeline.UpToBoard();
  timeline.Continue(opened);
  EXPECT_FALSE(timeline.UndoTarget(both).has_value()) << "an opened record goes on from its end";
  timeline.Start(rules::Position::Start(7, 7), 1, {"Person", "Easy"});
  EXPECT_TRUE(timeline.Record().moves.empty());
  EXPECT_FALSE(timeline.RedoTarget(both).has_value());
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
