// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The thinker: answers come back with their tickets and the levels' own choices, a new
// question replaces one waiting, Stop drops answers and Finish hurries them, each search
// starts from an empty table, and the worker runs at the priority asked for.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "computer/thinker.h"
#include "tests/support/position_setup.h"

namespace {

using computer::Level;
using computer::Thinker;
using namespace std::chrono_literals;

// The answers a thinker delivered, gathered from its thread.
class Answers {
 public:
  Thinker::Answered Callback() {
    return [this](const Thinker::Answer& a) {
      const std::lock_guard<std::mutex> guard(lock_);
      got_.push_back(a);
      changed_.notify_all();
    };
  }
  // Waits (generously: a passing test never uses it up) until `count` answers came.
  std::vector<Thinker::Answer> AtLeast(std::size_t count) {
    std::unique_lock<std::mutex> guard(lock_);
    changed_.wait_for(guard, 60s, [&] { return got_.size() >= count; });
    return got_;
  }
  std::vector<std::uint64_t> Tickets() {
    const std::lock_guard<std::mutex> guard(lock_);
    std::vector<std::uint64_t> tickets;
    for (const Thinker::Answer& a : got_) tickets.push_back(a.ticket);
    return tickets;
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<Thinker::Answer> got_;
};

rules::Position Crowded() {
  std::mt19937 rng(5);
  return test_positions::RandomPosition(19, 12, 0.6, rules::kGreen, rng);
}

// Thinks until stopped, whatever the board.
Thinker::Question Endless(const rules::Position& p) { return {Level::Expert, p, {std::chrono::hours(1)}, platform::RandomGenerator(1)}; }

// How long a call took.
template <typename Call>
std::chrono::steady_clock::duration Timed(Call call) {
  const auto start = std::chrono::steady_clock::now();
  call();
  return std::chrono::steady_clock::now() - start;
}

bool IsLegal(const rules::Position& p, rules::Move m) {
  const std::vector<rules::Move> moves = rules::LegalMoves(p);
  return std::find(moves.begin(), moves.end(), m) != moves.end();
}

TEST(Thinker, AnswersWithTheTicketTheLevelsChoiceAndTheGeneratorAfterItsDraws) {
  std::mt19937 positions(3);
  for (const Level level : {Level::Easy, Level::Normal, Level::Hard}) {
    SCOPED_TRACE(computer::LevelName(level));
    const rules::Position p = test_positions::RandomPosition(7, 7, 0.4, rules::kBlue, positions);
    Answers answers;
    Thinker thinker(answers.Callback());
    thinker.Ask(41, {level, p, computer::DefaultLimits(level), platform::RandomGenerator(9)});
    const auto got = answers.AtLeast(1);
    ASSERT_EQ(got.size(), 1u);
    const std::atomic<bool> stop{false};
    platform::RandomGenerator own(9);
    computer::SearchTables tables;
    const auto expected = computer::ChooseMove(level, p, computer::DefaultLimits(level), stop, own, tables);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(got[0].ticket, 41u);
    ASSERT_TRUE(got[0].move.has_value());
    // The same move from the same bubble; Hard's search may differ only if its clock ran out.
    if (level != Level::Hard) {
      EXPECT_EQ(*got[0].move, *expected);
      EXPECT_EQ(got[0].move->from, expected->from);
      EXPECT_EQ(got[0].rng.Seed(), own.Seed());
    }
    EXPECT_TRUE(got[0].move->HasSource());
    EXPECT_TRUE(IsLegal(p, *got[0].move));
    EXPECT_EQ(got[0].searched.depth > 0, level == Level::Hard);
  }
}

TEST(Thinker, ANewQuestionReplacesOneNotTakenUpYet) {
  std::promise<void> entered, release;
  std::shared_future<void> released = release.get_future().share();
  Answers answers;
  auto collect = answers.Callback();
  bool first = true;  // the worker's own
  Thinker thinker([&](const Thinker::Answer& a) {
    collect(a);
    if (!std::exchange(first, false)) return;
    // The worker stays busy with the first answer while the next questions come.
    entered.set_value();
    released.wait();
  });
  const rules::Position p = rules::Position::Start(7, 7);
  const Thinker::Question normal{Level::Normal, p, {}, platform::RandomGenerator(1)};
  thinker.Ask(1, normal);
  entered.get_future().wait();
  thinker.Ask(2, normal);
  thinker.Ask(3, normal);
  release.set_value();
  thinker.Finish();
  EXPECT_EQ(answers.Tickets(), (std::vector<std::uint64_t>{1, 3}));
}

// A thinker a tenth of a second into a search that would go on for an hour.
class ThinkerThinkingLong : public ::testing::Test {
 protected:
  void StartThinking(std::uint64_t ticket) {
    thinker.Ask(ticket, Endless(p));
    std::this_thread::sleep_for(100ms);
  }
  Answers answers;
  Thinker thinker{answers.Callback()};
  const rules::Position p = Crowded();
};

TEST_F(ThinkerThinkingLong, StopDropsTheQuestionsAndReturnsSoonAndTheNextIsAnswered) {
  StartThinking(1);
  thinker.Ask(2, Endless(p));  // waiting, or taken up at once: dropped either way
  EXPECT_LT(Timed([&] { thinker.Stop(); }), 2s);
  thinker.Ask(3, {Level::Normal, p, {}, platform::RandomGenerator(1)});
  thinker.Finish();
  EXPECT_EQ(answers.Tickets(), (std::vector<std::uint64_t>{3}));
}

TEST_F(ThinkerThinkingLong, FinishAnswersTheQuestionBeingThoughtAboutAtOnce) {
  StartThinking(7);
  EXPECT_LT(Timed([&] { thinker.Finish(); }), 2s);
  const auto got = answers.AtLeast(0);  // Finish returned: whatever comes has come
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].ticket, 7u);
  ASSERT_TRUE(got[0].move.has_value());
  EXPECT_TRUE(IsLegal(p, *got[0].move));
}

// The thinker's table is used again by each of its searches; Hard searches to a fixed depth
// with a budget it never reaches, so an entry left behind would change its node count.
TEST(Thinker, EachSearchFindsNothingLeftInTheTableByTheSearchBefore) {
  std::mt19937 rng(11);
  const rules::Position p = test_positions::RandomPosition(7, 7, 0.5, rules::kBlue, rng);
  const rules::Position other = test_positions::RandomPosition(7, 7, 0.5, rules::kGreen, rng);
  Answers answers;
  Thinker thinker(answers.Callback());
  std::size_t asked = 0;
  for (const rules::Position& q : {p, other, p}) {
    thinker.Ask(0, {Level::Hard, q, {std::chrono::hours(1)}, platform::RandomGenerator(1)});
    answers.AtLeast(++asked);
  }
  const auto got = answers.AtLeast(3);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].searched.depth, computer::kHardDepth);
  EXPECT_EQ(got[2].searched.nodes, got[0].searched.nodes);
  EXPECT_EQ(got[2].searched.best, got[0].searched.best);
  EXPECT_EQ(got[2].searched.score, got[0].searched.score);
}

TEST(Thinker, TheWorkerRunsAtThePriorityAskedFor) {
  const int own = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
  const struct {
    Thinker::Priority priority;
    int niceness;
  } cases[] = {{Thinker::Priority::Normal, own}, {Thinker::Priority::Lowered, std::min(own + 10, 19)}};
  for (const auto& c : cases) {
    std::promise<int> seen;
    Thinker thinker([&](const Thinker::Answer&) { seen.set_value(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()))); },
                    c.priority);
    thinker.Ask(0, {Level::Normal, rules::Position::Start(5, 5), {}, platform::RandomGenerator(1)});
    EXPECT_EQ(seen.get_future().get(), c.niceness);
  }
}

}  // namespace
