// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The review of a game: a blunder is found with the better move, a good move costs nothing,
// values keep to the mover's and to Blue's side, a position with one move or none is worth
// what it leads to, a quiet opening draws a flat line, and a stopped review returns at once and
// reports nothing more.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "computer/game_reviewer.h"
#include "rules/notation.h"
#include "tests/support/position_setup.h"

namespace {

using computer::GameReviewer;
using computer::MoveJudgement;
using rules::Move;
using namespace std::chrono_literals;

int At(int x, int y) { return x + 7 * y; }

// Blue to move on 7 × 7: a clone into d4 turns the six Green bubbles around it; Blue's lone
// bubble in a1 and Green's in g7 are far from the rest.
rules::Position Trap() {
  rules::Position p = rules::Position::Empty(7, 7, rules::kBlue);
  p.Put(At(2, 2), rules::kBlue);
  p.Put(At(0, 6), rules::kBlue);
  for (const auto& [x, y] : {std::pair{3, 2}, {4, 2}, {2, 3}, {4, 3}, {3, 4}, {4, 4}}) p.Put(At(x, y), rules::kGreen);
  p.Put(At(6, 0), rules::kGreen);
  return p;
}

const Move kWinning = Move::Clone(At(3, 3));
const Move kBlunder = Move::Clone(At(0, 5));  // beside the lone bubble, turning nothing

// The reports of a review, gathered from the worker.
class Reports {
 public:
  GameReviewer::Reported Callback() {
    return [this](const GameReviewer::Report& r) {
      const std::lock_guard guard(lock_);
      got_.push_back(r);
      changed_.notify_all();
    };
  }
  // Waits (generously: a passing test never uses it up) until `count` reports came.
  std::vector<GameReviewer::Report> AtLeast(std::size_t count) {
    std::unique_lock guard(lock_);
    changed_.wait_for(guard, 120s, [&] { return got_.size() >= count; });
    return got_;
  }
  std::size_t Count() {
    const std::lock_guard guard(lock_);
    return got_.size();
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<GameReviewer::Report> got_;
};

MoveJudgement Judged(const rules::Position& p, Move played) {
  const std::atomic<bool> stop{false};
  computer::TranspositionTable table(std::size_t{4} << 20);
  return computer::JudgeMove(p, played, {}, stop, table);
}

TEST(GameReview, ABlunderIsMarkedWithTheBetterMoveAndTheBestMoveCostsNothing) {
  struct Case {
    rules::Position before;
    Move played;
    bool bad;
  };
  const rules::Position blueToMove = Trap();
  const rules::Position greenToMove = test_positions::Swapped(Trap());
  for (const Case& c : {Case{blueToMove, kBlunder, true}, Case{blueToMove, kWinning, false},
                        Case{greenToMove, kBlunder, true}, Case{greenToMove, kWinning, false}}) {
    SCOPED_TRACE(testing::Message() << "mover " << int(c.before.ToMove()) << " played " << int(c.played.to));
    const MoveJudgement j = Judged(c.before, c.played);
    EXPECT_EQ(j.mover, c.before.ToMove());
    EXPECT_EQ(j.best, kWinning);
    EXPECT_EQ(j.turned, c.played == kWinning ? 6 : 0);
    EXPECT_EQ(j.Bad(), c.bad);
    if (c.bad) EXPECT_GE(j.Loss(), 6 * 100) << "six bubbles left to the opponent, and more";
    else EXPECT_EQ(j.Loss(), 0);
    // The mover stands better before its blunder than after it.
    EXPECT_GT(j.bestValue, j.playedValue + (c.bad ? computer::kBadMoveLoss : -1));
  }
}

TEST(GameReview, APositionWithOneMoveOrNoneIsWorthWhatItLeadsTo) {
  // 3 × 3, Blue in a1 and the rest Green but the middle: Blue's only move turns all of them
  // and ends the game, won with the whole board.
  rules::Position one = rules::Position::Empty(3, 3, rules::kBlue);
  for (int cell = 0; cell < 9; ++cell) one.Put(cell, rules::kGreen);
  one.Put(6, rules::kBlue);
  one.Put(4, rules::kNoOwner);
  rules::Position over = one;
  over.Play(Move::Clone(4));
  ASSERT_TRUE(over.IsOver());
  const std::atomic<bool> stop{false};
  computer::TranspositionTable table(std::size_t{1} << 20);
  EXPECT_EQ(computer::PositionValue(one, {}, stop, table), 900);
  EXPECT_EQ(computer::PositionValue(over, {}, stop, table), -900) << "Green to move, and lost";
  const MoveJudgement j = Judged(one, Move::Clone(4));
  EXPECT_EQ(j.best, Move::Clone(4));
  EXPECT_EQ(j.bestValue, 900);
  EXPECT_EQ(j.Loss(), 0);
}

TEST(GameReviewer, ReportsEveryMoveInOrderThenTheLastPositionFromBluesSide) {
  rules::Position after = Trap();
  const std::vector<Move> moves{kBlunder, Move::Clone(At(5, 1)), kWinning};
  Reports reports;
  GameReviewer reviewer(reports.Callback());
  reviewer.Start(7, Trap(), moves);
  const std::vector<GameReviewer::Report> got = reports.AtLeast(4);
  ASSERT_EQ(got.size(), 4u);
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].ticket, 7u);
    EXPECT_EQ(got[i].index, i);
    EXPECT_EQ(got[i].total, 4u);
    EXPECT_EQ(got[i].judgement.has_value(), i < moves.size());
    if (!got[i].judgement) continue;
    EXPECT_EQ(got[i].judgement->played, moves[i]);
    EXPECT_EQ(got[i].blueValue, computer::ForBlue(got[i].judgement->bestValue, after.ToMove()));
    after.Play(moves[i]);
  }
  EXPECT_TRUE(got[0].judgement->Bad());
  EXPECT_EQ(got[0].judgement->best, kWinning);
  EXPECT_GT(got[0].blueValue, 0) << "Blue stands better before its blunder";
  const std::atomic<bool> stop{false};
  computer::TranspositionTable table(std::size_t{32} << 20);
  EXPECT_EQ(got[3].blueValue, computer::ForBlue(computer::PositionValue(after, {}, stop, table), after.ToMove()));
}

// The largest change of a value from one position to the next.
int LargestStep(const std::vector<int>& values) {
  int largest = 0;
  for (std::size_t i = 1; i < values.size(); ++i) largest = std::max(largest, std::abs(values[i] - values[i - 1]));
  return largest;
}

// The first eight moves a 4-ply search chooses on 7 × 7: clones beside each side's corners,
// nothing turned, nothing given away, so the line should be flat. The measure: the largest
// change of Blue's value from one position to the next, at most a quarter of a bubble, where
// the values of one depth alone swing by more than half a bubble.
TEST(GameReviewer, AQuietOpeningDrawsAFlatLine) {
  const rules::Position start = rules::Position::Start(7, 7);
  std::vector<Move> moves;
  for (const char* text : {"f2", "b2", "g3", "g6", "e1", "a3", "b6", "a2"})
    moves.push_back(*rules::MoveNamed(text, start.Shape()));
  Reports reports;
  GameReviewer reviewer(reports.Callback());
  reviewer.Start(1, start, moves);
  const std::vector<GameReviewer::Report> got = reports.AtLeast(moves.size() + 1);
  ASSERT_EQ(got.size(), moves.size() + 1);

  std::vector<int> steady, oneDepth;
  rules::Position p = start;
  const std::atomic<bool> stop{false};
  computer::TranspositionTable table(std::size_t{32} << 20);
  computer::SearchSettings fourPlies;
  fourPlies.maxDepth = 4;
  fourPlies.budget = std::chrono::minutes(1);
  for (const GameReviewer::Report& r : got) {
    steady.push_back(r.blueValue);
    oneDepth.push_back(computer::ForBlue(computer::SearchBestMove(p, fourPlies, stop, table).score, p.ToMove()));
    if (!r.judgement) continue;
    EXPECT_EQ(r.judgement->turned, 0) << "a quiet opening";
    p.Play(moves[r.index]);
  }
  EXPECT_GT(LargestStep(oneDepth), 50) << "the opening shows the swing of one depth";
  EXPECT_LE(LargestStep(steady), 25);
}

TEST(GameReviewer, StopEndsALongReviewAtOnceAndNothingIsReportedAfterIt) {
  std::mt19937 rng(11);
  const rules::Position crowded = test_positions::RandomPosition(19, 12, 0.6, rules::kBlue, rng);
  std::vector<Move> moves;
  rules::Position p = crowded;
  for (int i = 0; i < 40 && !p.IsOver(); ++i) {
    moves.push_back(rules::LegalMoves(p).front());
    p.Play(moves.back());
  }
  computer::ReviewSettings endless;
  endless.depth = 64;
  endless.timeNet = std::chrono::hours(1);
  for (const auto wait : {0ms, 50ms}) {
    Reports reports;
    GameReviewer reviewer(reports.Callback(), endless);
    reviewer.Start(1, crowded, moves);
    std::this_thread::sleep_for(wait);
    const auto start = std::chrono::steady_clock::now();
    reviewer.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    const std::size_t atStop = reports.Count();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(reports.Count(), atStop);
    EXPECT_EQ(atStop, 0u) << "no search of an hour ended";
  }
}

TEST(GameReviewer, ANewReviewReplacesTheOneUnderWay) {
  std::mt19937 rng(3);
  const rules::Position crowded = test_positions::RandomPosition(19, 12, 0.6, rules::kBlue, rng);
  Reports reports;
  GameReviewer reviewer(reports.Callback());
  reviewer.Start(1, crowded, {rules::LegalMoves(crowded).front()});
  reviewer.Start(2, Trap(), {kBlunder});
  const std::size_t before = reports.Count();
  const std::vector<GameReviewer::Report> got = reports.AtLeast(before + 2);
  ASSERT_EQ(got.size(), before + 2);
  for (std::size_t i = before; i < got.size(); ++i) EXPECT_EQ(got[i].ticket, 2u);
  EXPECT_EQ(got[before].judgement->best, kWinning);
}

}  // namespace
