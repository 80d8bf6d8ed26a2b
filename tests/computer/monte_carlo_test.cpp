// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Monte Carlo tree search, the arena's second kind of opponent: legal moves on every
// board, exactly the rounds it is given, the same search again from the same seed, the win
// or the big capture in small positions, and games won against a player of random moves.
// Every search here is bounded by rounds, never by the clock, so each plays the same on any
// machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "computer/monte_carlo.h"
#include "tests/support/position_setup.h"

namespace {

using computer::MonteCarloBestMove;
using computer::MonteCarloResult;
using computer::MonteCarloSettings;
using computer::MonteCarloTree;
using rules::Move;
using rules::Position;
using test_positions::Drawn;

bool IsLegal(const Position& p, Move m) {
  const std::vector<Move> moves = rules::LegalMoves(p);
  return std::find(moves.begin(), moves.end(), m) != moves.end();
}

MonteCarloSettings Rounds(std::uint64_t rounds, std::uint32_t seed = 1) {
  MonteCarloSettings s;
  s.budget = std::chrono::hours(1);
  s.maxRounds = rounds;
  s.seed = seed;
  return s;
}

TEST(MonteCarlo, PlaysOnlyLegalMovesOnEveryBoardUntilTheGameEnds) {
  const struct {
    int columns, rows;
    double fill;  // 0 for the start of a game
    int moves;    // the most moves played
  } boards[] = {{3, 3, 0.7, 50}, {5, 5, 0, 200}, {7, 7, 0, 200}, {8, 8, 0.5, 200}, {13, 9, 0.6, 60}, {19, 12, 0.8, 40}};
  const std::atomic<bool> stop{false};
  MonteCarloTree tree;  // one tree for every board, as a player keeps it
  std::mt19937 rng(3);
  for (const auto& b : boards) {
    Position p = b.fill > 0 ? test_positions::RandomPosition(b.columns, b.rows, b.fill, rules::kBlue, rng)
                            : Position::Start(b.columns, b.rows);
    SCOPED_TRACE(std::to_string(b.columns) + " x " + std::to_string(b.rows));
    int played = 0;
    for (; played < b.moves && !p.IsOver(); ++played) {
      const MonteCarloResult r = MonteCarloBestMove(p, Rounds(40, std::uint32_t(played)), stop, tree);
      ASSERT_TRUE(r.hasMove);
      ASSERT_TRUE(IsLegal(p, r.best)) << "move " << played << " to " << int(r.best.to);
      p.Play(r.best);
    }
    EXPECT_GT(played, 0);
    if (p.IsOver()) {
      EXPECT_FALSE(MonteCarloBestMove(p, Rounds(40), stop, tree).hasMove);
    }
  }
}

TEST(MonteCarlo, PlaysExactlyTheRoundsItIsGivenAndAnswersWhenGivenNone) {
  std::mt19937 rng(7);
  const Position crowded = test_positions::RandomPosition(19, 12, 0.6, rules::kGreen, rng);
  MonteCarloTree tree;
  const std::atomic<bool> go{false};
  for (const Position& p : {Position::Start(7, 7), crowded}) {
    for (const std::uint64_t rounds : {1u, 17u, 500u}) {
      const MonteCarloResult r = MonteCarloBestMove(p, Rounds(rounds), go, tree);
      EXPECT_EQ(r.rounds, rounds);
      EXPECT_LE(r.bestVisits, rounds);
      EXPECT_TRUE(IsLegal(p, r.best));
    }
    // Stopped before it starts, or with its time spent before the call (the question
    // waited): no round, and still a legal move.
    const std::atomic<bool> stopped{true};
    MonteCarloSettings late = Rounds(1000);
    late.budget = std::chrono::milliseconds(500);
    late.startedAt = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    for (const MonteCarloResult& r :
         {MonteCarloBestMove(p, Rounds(1000), stopped, tree), MonteCarloBestMove(p, late, go, tree)}) {
      EXPECT_EQ(r.rounds, 0u);
      ASSERT_TRUE(r.hasMove);
      EXPECT_TRUE(IsLegal(p, r.best));
    }
  }
}

TEST(MonteCarlo, TheSameSeedReplaysTheSearchAndAnotherSeedChangesIt) {
  std::mt19937 rng(9);
  MonteCarloTree tree;
  const std::atomic<bool> stop{false};
  int changed = 0;
  for (int i = 0; i < 4; ++i) {
    const Position p = test_positions::RandomPosition(i % 2 ? 13 : 7, i % 2 ? 9 : 7, 0.5, rules::Player(i % 2), rng);
    const MonteCarloResult first = MonteCarloBestMove(p, Rounds(300, 5), stop, tree);
    MonteCarloBestMove(p, Rounds(300, 6), stop, tree);  // the tree filled by another search
    const MonteCarloResult again = MonteCarloBestMove(p, Rounds(300, 5), stop, tree);
    EXPECT_EQ(again.best, first.best);
    EXPECT_EQ(again.bestVisits, first.bestVisits);
    EXPECT_EQ(again.bestValue, first.bestValue);
    MonteCarloTree other;
    const MonteCarloResult elsewhere = MonteCarloBestMove(p, Rounds(300, 5), stop, other);
    EXPECT_EQ(elsewhere.bestValue, first.bestValue);
    const MonteCarloResult seeded = MonteCarloBestMove(p, Rounds(300, 77), stop, tree);
    if (seeded.bestValue != first.bestValue || seeded.bestVisits != first.bestVisits) ++changed;
  }
  // The playouts draw their coins from the seed.
  EXPECT_GT(changed, 0);
}

bool WinsAtOnce(const Position& p, Move m) {
  Position next = p;
  next.Play(m);
  return next.IsOver() && next.Result() == (p.ToMove() == rules::kBlue ? rules::Outcome::BlueWins : rules::Outcome::GreenWins);
}

TEST(MonteCarlo, TakesTheWinOrTheBiggestCaptureInSmallPositions) {
  const struct {
    const char* name;
    std::vector<std::string> rows;
    bool wins;  // the best move ends the game won; otherwise it turns the most bubbles
  } crafts[] = {
      // The jump from (0, 0) to (2, 2) turns all three Green bubbles.
      {"a capture that leaves the opponent no bubble",
       {"B......", ".GG....", ".G.....", ".......", ".......", ".......", "......B"}, true},
      // Green reaches only (3, 3); Blue, ahead, ends the game by filling it.
      {"a move that leaves the opponent no move while ahead",
       {"GGBBGGG", "GGBBGGG", "BBBBBGG", "BBB.BGG", "GGBBBBB", "GGGBBBB", "GGGBBB."}, true},
      // The jump from (0, 0) to (2, 2) turns eight and leaves Green one bubble; no other move
      // turns more than three.
      {"a jump into a ring of the opponent's bubbles",
       {"B......", ".GGG...", ".G.G...", ".GGG...", ".......", ".......", "G.....B"}, false},
  };
  MonteCarloTree tree;
  const std::atomic<bool> stop{false};
  for (const auto& c : crafts)
    for (const bool swapped : {false, true}) {
      const Position blue = Drawn(c.rows, rules::kBlue);
      const Position p = swapped ? test_positions::Swapped(blue) : blue;
      SCOPED_TRACE(std::string(c.name) + (swapped ? ", Green to move" : ", Blue to move"));
      const std::vector<Move> moves = rules::LegalMoves(p);
      int most = 0;
      for (Move m : moves) most = std::max(most, p.Gain(m.to));
      // Not every move is as good.
      ASSERT_TRUE(std::any_of(moves.begin(), moves.end(),
                              [&](Move m) { return c.wins ? !WinsAtOnce(p, m) : p.Gain(m.to) < most; }));
      const MonteCarloResult r = MonteCarloBestMove(p, Rounds(2000), stop, tree);
      ASSERT_TRUE(r.hasMove);
      if (c.wins) {
        EXPECT_TRUE(WinsAtOnce(p, r.best)) << "plays to " << int(r.best.to);
        // Every round through the winning move ends in the won game.
        EXPECT_EQ(r.bestValue, 1.0);
      } else {
        EXPECT_EQ(p.Gain(r.best.to), most) << "plays to " << int(r.best.to);
      }
    }
}

TEST(MonteCarlo, WinsNearlyEveryGameAgainstRandomMoves) {
  MonteCarloTree tree;
  const std::atomic<bool> stop{false};
  std::mt19937 coins(21);
  int won = 0;
  constexpr int kGames = 10;
  for (int game = 0; game < kGames; ++game) {
    const rules::Player searcher = rules::Player(game % 2);
    Position p = Position::Start(7, 7);
    for (int ply = 0; ply < 300 && !p.IsOver(); ++ply) {
      if (p.ToMove() == searcher) {
        p.Play(MonteCarloBestMove(p, Rounds(200, std::uint32_t(ply)), stop, tree).best);
      } else {
        const std::vector<Move> moves = rules::LegalMoves(p);
        p.Play(moves[coins() % moves.size()]);
      }
    }
    if (p.IsOver() && p.Result() == (searcher == rules::kBlue ? rules::Outcome::BlueWins : rules::Outcome::GreenWins))
      ++won;
  }
  EXPECT_GE(won, kGames - 1);
}

}  // namespace
