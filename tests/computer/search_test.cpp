// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The searching levels: they find the win in positions built for it, and a stop request
// ends a search with a legal move.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "computer/levels.h"
#include "computer/search.h"
#include "tests/support/position_setup.h"

namespace {

using computer::Level;
using rules::Move;
using rules::Position;

using test_positions::Drawn;

bool WinsAtOnce(const Position& p, Move m) {
  Position next = p;
  next.Play(m);
  return next.IsOver() && next.Result() == (p.ToMove() == rules::kBlue ? rules::Outcome::BlueWins : rules::Outcome::GreenWins);
}

struct Craft {
  const char* name;
  std::vector<std::string> rows;
};

const Craft kCrafts[] = {
    // Blue's jump from (0, 0) to (2, 2) turns all three Green bubbles; the clones to (1, 0)
    // and (0, 1) win as many bubbles but leave one.
    {"a capture that leaves the opponent no bubble",
     {"B......", ".GG....", ".G.....", ".......", ".......", ".......", "......B"}},
    // Two empty cells: Green reaches only (3, 3). Blue, three ahead, ends the game by
    // filling it; the clone to (6, 6), worth as much, lets Green jump in and turn eight.
    {"a move that leaves the opponent no move while ahead",
     {"GGBBGGG", "GGBBGGG", "BBBBBGG", "BBB.BGG", "GGBBBBB", "GGGBBBB", "GGGBBB."}},
};

TEST(Search, FindsTheWinInPositionsBuiltForItWithEitherColour) {
  const std::atomic<bool> stop{false};
  platform::RandomGenerator rng(1);
  computer::SearchTables tables;
  for (const Craft& c : kCrafts) {
    for (const bool swapped : {false, true}) {
      const Position blue = Drawn(c.rows, rules::kBlue);
      const Position p = swapped ? test_positions::Swapped(blue) : blue;
      SCOPED_TRACE(std::string(c.name) + (swapped ? ", Green to move" : ", Blue to move"));
      // Not every move wins, and a move that wins no more bubbles than the winning one does not.
      const std::vector<Move> moves = rules::LegalMoves(p);
      ASSERT_FALSE(std::all_of(moves.begin(), moves.end(), [&](Move m) { return WinsAtOnce(p, m); }));
      for (Level level : {Level::Hard, Level::Expert}) {
        const auto d = computer::ChooseMove(level, p, computer::DefaultLimits(level), stop, rng, tables);
        ASSERT_TRUE(d.has_value());
        EXPECT_TRUE(WinsAtOnce(p, *d)) << computer::LevelName(level) << " plays to " << int(d->to);
      }
      const computer::SearchSettings s;
      const computer::SearchResult r = computer::SearchBestMove(p, s, stop, tables.Sized(s.tableBytes));
      EXPECT_TRUE(computer::IsWinOrLoss(r.score) && r.score > 0) << r.score;
    }
  }
}

TEST(Search, AtDepthOneCountingBubblesTakesTheMoveThatWinsMost) {
  const Position p = Drawn({"B......", ".GG.G..", ".G..GG.", ".......", ".......", ".......", "......B"}, rules::kBlue);
  computer::SearchSettings s;
  s.maxDepth = 1;
  s.weights = {100, 0, 0};
  const std::atomic<bool> stop{false};
  computer::TranspositionTable table(s.tableBytes);
  const computer::SearchResult r = computer::SearchBestMove(p, s, stop, table);
  ASSERT_TRUE(r.hasMove);
  EXPECT_EQ(r.depth, 1);
  int best = 0;
  for (Move m : rules::LegalMoves(p)) best = std::max(best, p.Gain(m.to) + (m.IsClone() ? 1 : 0));
  EXPECT_EQ(p.Gain(r.best.to) + (r.best.IsClone() ? 1 : 0), best);
}

// A thinker's searches share one table's memory; what one search stored must not reach the
// next. A search to a fixed depth visits exactly the same positions when it starts from an
// empty table, so its node count shows any entry left behind. (tests/computer/thinker_test.cpp
// checks the same through a thinker.)
TEST(Search, ASearchFindsNothingLeftInTheTableBySearchesBefore) {
  std::mt19937 rng(11);
  const Position p = test_positions::RandomPosition(7, 7, 0.5, rules::kBlue, rng);
  const Position other = test_positions::RandomPosition(7, 7, 0.5, rules::kGreen, rng);
  computer::SearchSettings s;
  s.budget = std::chrono::hours(1);
  s.maxDepth = 4;
  const std::atomic<bool> stop{false};
  computer::TranspositionTable table(s.tableBytes);
  const computer::SearchResult first = computer::SearchBestMove(p, s, stop, table);
  computer::SearchBestMove(other, s, stop, table);
  const computer::SearchResult again = computer::SearchBestMove(p, s, stop, table);
  EXPECT_EQ(again.nodes, first.nodes);
  EXPECT_EQ(again.best, first.best);
  EXPECT_EQ(again.score, first.score);
}

bool IsLegal(const Position& p, Move m) {
  const std::vector<Move> moves = rules::LegalMoves(p);
  return std::find(moves.begin(), moves.end(), m) != moves.end();
}

TEST(Search, AStopRequestEndsTheSearchWithALegalMove) {
  std::mt19937 rng(5);
  const Position crowded = test_positions::RandomPosition(19, 12, 0.6, rules::kGreen, rng);
  for (const Position& p : {Position::Start(7, 7), crowded}) {
    computer::SearchSettings s;
    s.budget = std::chrono::hours(1);
    computer::TranspositionTable table(s.tableBytes);
    // Stopped before it starts: the first move it would try.
    const std::atomic<bool> stopped{true};
    const computer::SearchResult first = computer::SearchBestMove(p, s, stopped, table);
    ASSERT_TRUE(first.hasMove);
    EXPECT_TRUE(IsLegal(p, first.best));
    EXPECT_EQ(first.depth, 0);

    // A budget that ran out before the call (the question waited): the budget counts from
    // the question's arrival, so the search ends as at once, without a deeper search.
    computer::SearchSettings late = s;
    late.budget = std::chrono::milliseconds(500);
    late.startedAt = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    const std::atomic<bool> notStopped{false};
    const computer::SearchResult spent = computer::SearchBestMove(p, late, notStopped, table);
    ASSERT_TRUE(spent.hasMove);
    EXPECT_TRUE(IsLegal(p, spent.best));
    EXPECT_LE(spent.depth, 1);

    // Stopped from another thread while it thinks.
    std::atomic<bool> stop{false};
    std::promise<computer::SearchResult> done;
    std::thread worker([&] { done.set_value(computer::SearchBestMove(p, s, stop, table)); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stop = true;
    auto result = done.get_future();
    // Only a search that ignores the request waits this long; the test then ends at once.
    if (result.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
      ADD_FAILURE() << "the search did not stop";
      std::abort();
    }
    worker.join();
    const computer::SearchResult r = result.get();
    ASSERT_TRUE(r.hasMove);
    EXPECT_TRUE(IsLegal(p, r.best));
  }
}

TEST(Search, APositionWithoutAMoveGetsNone) {
  const std::atomic<bool> stop{false};
  platform::RandomGenerator rng(3);
  computer::SearchTables tables;
  const Position full = Drawn({"BGB", "GBG", "BGB"}, rules::kGreen);
  const Position walledIn = Drawn({"GBB....", "BBB....", "BBB....", ".......", ".......", ".......", "......."}, rules::kGreen);
  for (const Position& p : {full, walledIn}) {
    ASSERT_TRUE(p.IsOver());
    for (Level level : {Level::Easy, Level::Normal, Level::Hard, Level::Expert})
      EXPECT_FALSE(computer::ChooseMove(level, p, computer::DefaultLimits(level), stop, rng, tables).has_value());
  }
}

}  // namespace
