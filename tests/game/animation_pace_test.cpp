// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three animation settings play the same games: random games, each played under all three
// with the same moves, reach the same positions at every rest, with the same counts, rounds,
// players to move, last moves and results; a move settles in one beat per step as designed, in a
// quarter of the beats when fast, and in a single beat with none. Games with a computer player
// also show the same picture at every rest.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/play_plane.h"
#include "engine/position_of_board.h"
#include "game/animation_pace.h"
#include "game/game_in_progress.h"
#include "platform/random.h"
#include "rules/position.h"
#include "tests/game/need_application.h"
#include "tests/support/picture_check.h"
#include "tests/support/test_display.h"

namespace {

using game::Animations;

constexpr Animations kAll[] = {Animations::AsDesigned, Animations::Fast, Animations::None};

const char* NameOf(Animations a) {
  switch (a) {
    case Animations::AsDesigned: return "as designed";
    case Animations::Fast: return "fast";
    case Animations::None: return "none";
  }
  return "?";
}

struct Rest {
  game::KeptPosition kept;
  int round, blue, green, total;
  bool operator==(const Rest&) const = default;
};

struct Played {
  std::vector<Rest> rests;        // after the new board grew in, then after every move
  std::vector<int> beats;         // how many beats each of those took to settle
  std::vector<platform::Bitmap> pictures;  // the board picture at each rest
  std::optional<rules::Player> winner;     // when the game ended
  std::vector<game::KeptPosition> undone;  // the positions Undo shows, from the last back
};

struct GameCase {
  std::uint32_t seed;
  int columns, rows;
  std::optional<computer::Level> green;  // none: a person, whose moves are random too
  bool pulses;                           // random pulses started every fifth beat
};

constexpr int kMaxMoves = 120;

Played Play(const GameCase& c, Animations animations) {
  NeedApplication();
  platform::SetRandSeed(c.seed);  // the computer's coins
  std::mt19937 rng(c.seed);       // the people's moves
  testing_display::TestDisplay display;
  game::GameInProgress game(display.lists);
  game.SetAnimations(animations);
  if (c.green) game.SetPlayer(rules::kGreen, game.Level(*c.green));
  Played played;
  bool over = false;
  QObject::connect(&game, &game::GameInProgress::gameOver, [&] { over = true; });
  game.Start();
  game.NewGame(c.columns, c.rows);
  const engine::GameState& state = game.State();
  int beat = 0;
  for (int move = 0; move <= kMaxMoves; ++move) {
    int beats = 0;
    do {
      game.Timer1Timer();
      ++beats;
      if (c.pulses && ++beat % 5 == 0) game.Timer2Timer();
    } while (!(state.AllIdle && !state.TurnFinished && !state.GameOverPending) && beats < 1000);
    played.beats.push_back(beats);
    played.rests.push_back(
        {game::KeepPosition(state), state.RoundNo, state.BlueCount, state.GreenCount, state.TotalCount});
    played.pictures.push_back(game.Picture());
    if (animations == Animations::None) {
      EXPECT_TRUE(engine::BoardRests(state)) << "no pulse runs";
    }
    if (over) {
      played.winner = game.Winner();
      break;
    }
    if (move == kMaxMoves) break;  // a long game is compared up to here
    if (game.ComputerStage() == game::ComputerTurn::Stage::Pausing) {
      game.Timer3Timer();  // the pause's end
    } else {
      const engine::TPlayPlane& board = *state.Plane;
      const rules::Position position = engine::PositionOf(board);
      const std::vector<rules::Move> moves = rules::LegalMoves(position);
      if (moves.empty()) break;
      const rules::Move chosen = rules::WithSource(position, moves[rng() % moves.size()]);
      game.ClickCell(board.Shape().From(chosen));
      game.ClickCell(board.Shape().To(chosen));
    }
    if (!state.TurnFinished) {
      ADD_FAILURE() << "no move was made at move " << move;
      break;
    }
  }
  // The moves kept for taking back are those played.
  while (game.CanUndo()) {
    game.Undo();
    played.undone.push_back(game::KeepPosition(state));
  }
  return played;
}

std::vector<GameCase> Cases() {
  std::vector<GameCase> cases;
  const std::optional<computer::Level> greens[] = {std::nullopt, computer::Level::Normal, computer::Level::Easy};
  for (std::uint32_t seed = 1; seed <= 36; ++seed) {
    const auto green = greens[seed % 3];
    cases.push_back({seed, 4 + int(seed % 4), 4 + int(seed / 4 % 3), green, !green});
  }
  return cases;
}

TEST(AnimationSettings, PlayTheSameGamesAndSettleEachMoveInFewerBeats) {
  for (const GameCase& c : Cases()) {
    SCOPED_TRACE(::testing::Message() << "seed " << c.seed << ", " << c.columns << " x " << c.rows);
    const Played designed = Play(c, Animations::AsDesigned);
    ASSERT_GE(designed.rests.size(), 2u);
    for (const Animations animations : {Animations::Fast, Animations::None}) {
      SCOPED_TRACE(NameOf(animations));
      const Played other = Play(c, animations);
      ASSERT_EQ(other.rests.size(), designed.rests.size());
      for (std::size_t i = 0; i < designed.rests.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "rest " << i);
        EXPECT_TRUE(other.rests[i] == designed.rests[i]);
        // As designed a beat is one step; fast makes four, none all of them at once.
        const int steps = designed.beats[i];
        EXPECT_EQ(other.beats[i], animations == Animations::Fast ? (steps + 3) / 4 : 1) << steps << " steps";
        // Without pulses, each rest looks the same, captures and last move included.
        if (!c.pulses) {
          EXPECT_TRUE(testing_display::SamePicture(other.pictures[i], designed.pictures[i]));
        }
      }
      EXPECT_EQ(other.winner, designed.winner);
      EXPECT_TRUE(other.undone == designed.undone);
    }
  }
}

TEST(AnimationSettings, ABeatIsQuietOnlyWhenEveryStepItMakesIs) {
  struct Case {
    int quietSteps;
    Animations animations;
    int quietBeats;
  };
  const Case cases[] = {
      {0, Animations::AsDesigned, 0}, {7, Animations::AsDesigned, 7},  {3, Animations::Fast, 0},
      {4, Animations::Fast, 1},       {9, Animations::Fast, 2},        {9, Animations::None, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::QuietBeats(c.quietSteps, c.animations), c.quietBeats) << c.quietSteps << " " << NameOf(c.animations);
  for (const Animations a : kAll) EXPECT_EQ(game::QuietBeats(engine::kForever, a), engine::kForever) << NameOf(a);
}

}  // namespace
