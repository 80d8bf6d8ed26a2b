// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A peer's move is checked against the rules and the turn before it enters the game, and the
// game sent whole arrives as it was, or is refused.
#include <gtest/gtest.h>

#include "network/shared_game.h"
#include "rules/notation.h"

namespace network {
namespace {

// The optional is dereferenced unchecked, so the text must name a move on the position's shape.
rules::Move Named(const char* text, const rules::Position& p) { return *rules::MoveNamed(text, p.Shape()); }

TEST(CheckMove, AMoveFromThePeerIsTakenOnlyInTurnWithItsNumberAndByTheRules) {
  // 7 x 7: Blue in a7 and g1, Green in g7 and a1; Blue to move.
  const rules::Position start = rules::Position::Start(7, 7);
  struct Case {
    const char* what;
    int number;
    rules::Player mover;
    const char* text;
    // No deed means the move must be accepted.
    std::optional<Deed> deed;
  } cases[] = {
      {"a clone", 1, rules::kBlue, "b6", std::nullopt},
      {"a jump", 1, rules::kBlue, "a7c5", std::nullopt},
      {"a number ahead", 2, rules::kBlue, "b6", Deed::WrongNumber},
      {"a number repeated", 0, rules::kBlue, "b6", Deed::WrongNumber},
      {"out of turn", 1, rules::kGreen, "b2", Deed::OutOfTurn},
      {"off this board", 1, rules::kBlue, "h1", Deed::NoSuchMove},
      {"three steps", 1, rules::kBlue, "a7d4", Deed::NoSuchMove},
      {"onto a bubble", 1, rules::kBlue, "g7", Deed::AgainstRules},
      {"a clone with no bubble of the mover's next to it", 1, rules::kBlue, "c5", Deed::AgainstRules},
      {"no bubble of the mover near", 1, rules::kBlue, "d4", Deed::AgainstRules},
      {"the opponent's bubble jumps", 1, rules::kBlue, "a1c3", Deed::AgainstRules},
  };
  // Every case checks the start position with 0 as the second argument, so number 1 is accepted
  // and both 2 and 0 are refused as WrongNumber. An accepted move must equal the one its text
  // names.
  for (const Case& c : cases) {
    const auto checked = CheckMove(start, 0, c.number, c.mover, c.text);
    if (c.deed) {
      ASSERT_TRUE(std::holds_alternative<Deed>(checked)) << c.what;
      EXPECT_EQ(std::get<Deed>(checked), *c.deed) << c.what;
    } else {
      ASSERT_TRUE(std::holds_alternative<rules::Move>(checked)) << c.what;
      EXPECT_EQ(std::get<rules::Move>(checked), Named(c.text, start)) << c.what;
    }
  }
}

// Deterministic: move i is legal[(i * 7) % size], so at i = 2 with 10 legal moves index 4 is
// played. The loop stops once the game is over, so fewer moves than asked may be recorded.
SharedGame PlayedGame(int columns, int rows, int moves) {
  SharedGame game{rules::Position::Start(columns, rows), 3, {}};
  rules::Position p = game.start;
  for (int i = 0; i < moves && !p.IsOver(); ++i) {
    const auto legal = rules::LegalMoves(p);
    const rules::Move m = legal[std::size_t(i * 7) % legal.size()];
    game.moves.push_back(m);
    p.Play(m);
  }
  return game;
}

TEST(GameMessages, AGameSentWholeIsGatheredAsItWas) {
  SharedGame odd{rules::Position::Empty(5, 4, rules::kGreen), 17, {}};
  odd.start.Put(0, rules::kGreen);
  odd.start.Put(19, rules::kBlue);
  // A default game, a long one on 19 x 12, a 3 x 3 that may end early, and the hand-built start
  // with Green to move. The first message begins the gathering and every later one must be taken.
  for (const SharedGame& game : {SharedGame{}, PlayedGame(19, 12, 150), PlayedGame(3, 3, 20), odd}) {
    ASSERT_TRUE(IsLegalGame(game));
    const auto messages = GameMessages(game, rules::kBlue);
    GameGatherer gatherer;
    ASSERT_TRUE(gatherer.Begin(messages.front()));
    for (std::size_t i = 1; i < messages.size(); ++i) ASSERT_TRUE(gatherer.Take(messages[i]));
    EXPECT_TRUE(gatherer.Complete());
    EXPECT_EQ(gatherer.Game(), game);
    EXPECT_EQ(gatherer.GuestColour(), rules::kBlue);
  }
}

// The game of 4 moves gives two messages: the first begins, the second carries the moves.
TEST(GameMessages, AHistoryBeyondItsCountOrAgainstTheRulesIsRefused) {
  const SharedGame game = PlayedGame(7, 7, 4);
  const auto messages = GameMessages(game, rules::kGreen);
  ASSERT_EQ(messages.size(), 2u);
  const std::string first = messages[1].moves.front();
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> histories;
  } cases[] = {
      {"a move past the count", {messages[1].moves, {first}}},
      {"a move onto a bubble", {{first, first}}},
      {"a move off the board", {{"h8"}}},
  };
  for (const Case& c : cases) {
    GameGatherer gatherer;
    ASSERT_TRUE(gatherer.Begin(messages[0]));
    bool taken = true;
    // Only the last Take's result is kept, so in the first case the whole history is taken and
    // then one move more.
    for (const auto& moves : c.histories) {
      Message history = messages[1];
      history.moves = moves;
      taken = gatherer.Take(history);
    }
    EXPECT_FALSE(taken) << c.what;
  }
  // The repeated move from the second case, checked on a whole game instead of on messages.
  SharedGame illegal = game;
  illegal.moves.push_back(illegal.moves.back());
  EXPECT_FALSE(IsLegalGame(illegal));
}

}  // namespace
}  // namespace network
