// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A friend at another computer as the game asks them: a move that arrives while the board
// still moves waits for the question, and is answered naming the bubble to select.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/remote_player.h"
#include "rules/notation.h"
#include "tests/support/test_display.h"

namespace {

struct Answers {
  std::vector<std::pair<std::uint64_t, std::optional<rules::Move>>> got;
  game::GamePlayer::Answer Take() {
    return [this](std::uint64_t ticket, std::optional<rules::Move> move) { got.emplace_back(ticket, move); };
  }
};

TEST(RemotePlayer, AMoveWaitsForItsQuestionAndIsAnsweredWithTheBubbleThatMakesIt) {
  testing_display::TestGame g(7, 7);  // a new game, Blue to move
  const rules::BoardShape& shape = g.board().Shape();
  game::RemotePlayer friendPlayer;
  Answers answers;

  // Arrived early: kept until asked, then answered at once with the same ticket.
  friendPlayer.Arrived(*rules::MoveNamed("b6", shape));
  EXPECT_TRUE(answers.got.empty());
  friendPlayer.Ask(7, g.game, answers.Take());
  ASSERT_EQ(answers.got.size(), 1u);
  EXPECT_EQ(answers.got[0].first, 7u);
  ASSERT_TRUE(answers.got[0].second.has_value());
  const rules::Move answered = *answers.got[0].second;
  EXPECT_EQ(answered, *rules::MoveNamed("b6", shape));
  EXPECT_TRUE(answered.HasSource()) << "the board selects the bubble first";
  EXPECT_FALSE(friendPlayer.Thinking());

  // Asked first: waits, answered when the move comes.
  friendPlayer.Ask(8, g.game, answers.Take());
  EXPECT_TRUE(friendPlayer.Thinking());
  friendPlayer.Arrived(*rules::MoveNamed("a7c5", shape));
  ASSERT_EQ(answers.got.size(), 2u);
  EXPECT_EQ(answers.got[1].first, 8u);

  // A question dropped keeps the move that comes for the next one; a new game drops it.
  friendPlayer.Ask(9, g.game, answers.Take());
  friendPlayer.Stop();
  friendPlayer.Arrived(*rules::MoveNamed("b6", shape));
  EXPECT_EQ(answers.got.size(), 2u);
  friendPlayer.NewGame();
  friendPlayer.Ask(10, g.game, answers.Take());
  EXPECT_EQ(answers.got.size(), 2u) << "a move of the game before was answered";
}

}  // namespace
