// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An engine conversation on a thread of its own, as the game's window holds it: questions
// that return at once, answers and failures through callbacks, dropped questions, and an
// engine started afresh after it failed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "protocol/engine_session.h"
#include "protocol/messages.h"
#include "tests/protocol/process_check.h"

namespace {

// What the session told, gathered from its thread.
class Told {
 public:
  protocol::EngineSession::Callbacks Callbacks() {
    return {[this](const std::string& name) { Add("greeted " + name); },
            [this](std::uint64_t q, const rules::Move& m) {
              Add("answered " + std::to_string(q) + " " + protocol::BestMoveLine(position, m));
            },
            [this](std::uint64_t q, const std::string& failure) {
              Add("failed " + std::to_string(q) + ": " + failure);
            }};
  }
  // Waits (generously: a passing test never uses it up) until `count` things were told.
  std::vector<std::string> AtLeast(std::size_t count) {
    return Until([count](const std::vector<std::string>& lines) { return lines.size() >= count; });
  }
  // Waits as long until what was told so far passes `done`.
  template <typename Done>
  std::vector<std::string> Until(Done done) {
    std::unique_lock<std::mutex> guard(lock_);
    changed_.wait_for(guard, std::chrono::seconds(20), [&] { return done(lines_); });
    return lines_;
  }
  rules::Position position = rules::Position::Start(5, 3);

 private:
  void Add(std::string line) {
    const std::lock_guard<std::mutex> guard(lock_);
    lines_.push_back(std::move(line));
    changed_.notify_all();
  }
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
};

protocol::ClientSettings Quick() {
  protocol::ClientSettings s;
  s.greetingTimeout = std::chrono::seconds(10);
  s.margin = std::chrono::milliseconds(500);
  s.grace = std::chrono::milliseconds(100);
  return s;
}

TEST(EngineSession, GreetsAtOnceAndAnswersQuestionsWhileTheAskerGoesOn) {
  Told told;
  protocol::EngineSession session({KB_ENGINE, "--level", "normal", "--seed", "3"}, Quick(), 20, told.Callbacks());
  session.Ask(7, told.position);
  const auto lines = told.AtLeast(2);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "greeted kb-engine normal");
  EXPECT_EQ(lines[1].rfind("answered 7 bestmove ", 0), 0u) << lines[1];
  const auto words = protocol::Words(lines[1]);
  EXPECT_TRUE(protocol::ParseBestMove(told.position, {words.begin() + 2, words.end()}).has_value()) << lines[1];
}

TEST(EngineSession, ADroppedQuestionGetsNoAnswerAndTheNextOneDoes) {
  Told told;
  protocol::EngineSession session({KB_ENGINE, "--level", "expert"}, Quick(), 300, told.Callbacks());
  ASSERT_EQ(told.AtLeast(1).size(), 1u);
  session.Ask(1, told.position);
  session.Cancel();
  session.Ask(2, told.position);
  session.Cancel();
  session.Ask(3, told.position);
  const auto lines = told.AtLeast(2);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].rfind("answered 3 ", 0), 0u) << lines[1];
}

// Cancelled at points from before the engine hears the question to after it has answered:
// whatever was not told when Cancel returned is never told.
TEST(EngineSession, NoAnswerComesForATicketOnceItsCancelHasReturned) {
  Told told;
  protocol::EngineSession session({KB_ENGINE, "--level", "normal"}, Quick(), 20, told.Callbacks());
  ASSERT_EQ(told.AtLeast(1).size(), 1u);
  constexpr std::uint64_t kCancelled = 40;
  std::vector<std::size_t> toldBeforeCancel;
  for (std::uint64_t t = 1; t <= kCancelled; ++t) {
    session.Ask(t, told.position);
    std::this_thread::sleep_for(std::chrono::microseconds(250 * (t - 1)));
    session.Cancel();
    toldBeforeCancel.push_back(told.AtLeast(0).size());
  }
  session.Ask(kCancelled + 1, told.position);
  const std::string last = "answered " + std::to_string(kCancelled + 1) + " ";
  const auto lines = told.Until([&](const std::vector<std::string>& l) { return l.back().rfind(last, 0) == 0; });
  ASSERT_EQ(lines.back().rfind(last, 0), 0u) << lines.back();
  int answered = 0;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const auto words = protocol::Words(lines[i]);
    ASSERT_EQ(words[0], "answered") << lines[i];
    const std::uint64_t t = std::stoull(std::string(words[1]));
    ASSERT_TRUE(t >= 1 && t <= kCancelled) << lines[i];
    EXPECT_LT(i, toldBeforeCancel[t - 1]) << lines[i] << " came after its cancel";
    ++answered;
  }
  // Some questions were answered before their cancel (the first never is): the cancels fell on
  // both sides of the answers.
  EXPECT_GT(answered, 0);
}

TEST(EngineSession, AnEngineThatFailsIsToldOfAndStartedAfreshForTheNextQuestion) {
  Told told;
  protocol::EngineSession session({KB_MISBEHAVING_ENGINE, "--mode", "crash"}, Quick(), 20, told.Callbacks());
  for (std::uint64_t q = 1; q <= 4; ++q) {
    session.Ask(q, told.position);
    told.AtLeast(1 + q + (q == 4));  // the fourth question starts the engine again
  }
  const auto lines = told.AtLeast(6);
  EXPECT_EQ(lines, (std::vector<std::string>{"greeted misbehaving crash", "answered 1 bestmove 0 0 1 0",
                                             "answered 2 bestmove 0 0 1 0",
                                             "failed 3: closed its output and was killed by signal 9 (Killed)",
                                             "greeted misbehaving crash", "answered 4 bestmove 0 0 1 0"}));
}

TEST(EngineSession, AProgramThatCannotStartIsToldOfAtOnce) {
  Told told;
  protocol::EngineSession session({"/nonexistent/engine"}, Quick(), 20, told.Callbacks());
  EXPECT_EQ(told.AtLeast(1),
            (std::vector<std::string>{
                "failed 0: could not be started: cannot start /nonexistent/engine: No such file or directory"}));
}

TEST(EngineSession, EndingItNeitherWaitsOutASilentEngineNorLeavesOneThatIgnoresQuit) {
  // Each engine carries a tag among its arguments, by which its processes are found.
  const std::string tag = "session-test-" + std::to_string(getpid());
  {
    Told told;
    protocol::EngineSession silent({KB_MISBEHAVING_ENGINE, "--mode", "silent", tag + "-silent"}, Quick(), 20,
                                   told.Callbacks());
    // Ended while the greeting waits its ten seconds: nothing is told.
  }
  EXPECT_TRUE(protocol_test::GoneAll(tag + "-silent"));
  {
    Told told;
    protocol::EngineSession stubborn({KB_MISBEHAVING_ENGINE, "--mode", "ignore-quit", tag + "-stubborn"}, Quick(), 20,
                                     told.Callbacks());
    stubborn.Ask(1, told.position);
    ASSERT_EQ(told.AtLeast(2).size(), 2u);
    EXPECT_EQ(protocol_test::LiveProcessesWithArgument(tag + "-stubborn").size(), 2u);  // it and its child
  }
  EXPECT_TRUE(protocol_test::GoneAll(tag + "-stubborn"));
}

// An engine that ignores stop, quit and SIGTERM while it thinks: ending the session returns at
// once, nothing is told from then on, and the engine with its child is still killed, in the
// background.
TEST(EngineSession, EndingItWhileAnEngineIgnoresStopAndQuitReturnsAtOnce) {
  const std::string tag = "session-test-" + std::to_string(getpid()) + "-ignore-stop";
  Told told;
  auto session = std::make_unique<protocol::EngineSession>(
      std::vector<std::string>{KB_MISBEHAVING_ENGINE, "--mode", "ignore-stop", tag}, Quick(), 20, told.Callbacks());
  ASSERT_EQ(told.AtLeast(1), std::vector<std::string>{"greeted misbehaving ignore-stop"});
  EXPECT_EQ(protocol_test::LiveProcessesWithArgument(tag).size(), 2u);  // it and its child
  session->Ask(1, told.position);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // past its 20 ms, unanswered
  const auto start = std::chrono::steady_clock::now();
  session.reset();
  const auto took = std::chrono::steady_clock::now() - start;
  // Waiting for the stopped move (the 500 ms margin) and both graces would take 700 ms.
  EXPECT_LT(took, std::chrono::milliseconds(200));
  EXPECT_TRUE(protocol_test::GoneAll(tag));
  // The failure that the stop without an answer ended in, just after the kill, is not told.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(told.AtLeast(1), std::vector<std::string>{"greeted misbehaving ignore-stop"});
}

// The program ending while an ended session still stops its engine: the program ends at once
// all the same, and takes the engine and its child with it.
TEST(EngineSession, TheProgramsEndKillsAnEngineStillBeingStoppedAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string tag = "session-test-" + std::to_string(getpid()) + "-program-end";
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EXIT(
      {
        protocol::ClientSettings slow = Quick();
        slow.grace = std::chrono::seconds(5);  // each of the two graces
        Told told;
        auto session = std::make_unique<protocol::EngineSession>(
            std::vector<std::string>{KB_MISBEHAVING_ENGINE, "--mode", "ignore-stop", tag}, slow, 20, told.Callbacks());
        told.AtLeast(1);
        session->Ask(1, told.position);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        session.reset();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  // Starting the test program again and the engine take a moment; the graces ten seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_TRUE(protocol_test::GoneAll(tag));
}

}  // namespace
