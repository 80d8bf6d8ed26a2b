// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The controller's side of the protocol against real engine processes: kb-engine, and a test
// engine misbehaving in each way the controller must survive. Every failure must say what
// the engine did and leave none of its processes behind.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "protocol/engine_client.h"
#include "tests/protocol/process_check.h"

namespace {

using protocol::EngineClient;

protocol::ClientSettings QuickSettings() {
  protocol::ClientSettings s;
  s.greetingTimeout = std::chrono::milliseconds(300);
  s.margin = std::chrono::milliseconds(200);
  s.grace = std::chrono::milliseconds(100);
  return s;
}

std::vector<std::string> Misbehaving(const std::string& mode) { return {KB_MISBEHAVING_ENGINE, "--mode", mode}; }

// Plays the engine's side of a game against itself from the start, up to `moves` moves.
void PlayMoves(EngineClient& c, int moves) {
  rules::Position pos = rules::Position::Start(7, 7);
  for (int i = 0; i < moves && !pos.IsOver(); ++i) {
    const auto d = c.Go(pos, 20);
    ASSERT_TRUE(d.has_value());
    pos.Play(*d);
  }
}

TEST(EngineClient, PlaysAGameWithKbEngineAndKnowsItsName) {
  EngineClient c({KB_ENGINE, "--level", "hard"}, QuickSettings());
  ASSERT_TRUE(c.Greet());
  EXPECT_EQ(c.Name(), "kb-engine hard");
  EXPECT_EQ(c.Author(), "The Kalmex Bubbles developers");
  c.NewGame();
  PlayMoves(c, 200);  // every answer legal, whatever the game's length
  c.NewGame();
  PlayMoves(c, 2);
}

TEST(EngineClient, AnEngineWithoutANameIsNamedByItsProgram) {
  EngineClient c(Misbehaving("nameless"), QuickSettings());
  ASSERT_TRUE(c.Greet());
  EXPECT_EQ(c.Name(), "misbehaving_engine");
}

TEST(EngineClient, ACancelledMoveIsStoppedAndTheConversationGoesOn) {
  std::vector<std::string> lines;
  protocol::ClientSettings s = QuickSettings();
  s.log = [&](char direction, std::string_view line) { lines.push_back(direction + std::string(line)); };
  EngineClient c({KB_ENGINE}, s);
  ASSERT_TRUE(c.Greet());
  c.NewGame();
  std::atomic<bool> cancel{false};
  std::thread canceller([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    cancel = true;
  });
  // A minute to think: only the stop can bring its answer within the margin.
  EXPECT_FALSE(c.Go(rules::Position::Start(7, 7), 60000, &cancel).has_value());
  canceller.join();
  EXPECT_NE(std::find(lines.begin(), lines.end(), ">stop"), lines.end());
  EXPECT_EQ(lines.back().rfind("<bestmove ", 0), 0u) << lines.back();
  PlayMoves(c, 2);
}

TEST(EngineClient, EveryMisbehaviourEndsTheEngineWithItsReason) {
  const struct {
    const char* mode;
    const char* reason;
  } cases[] = {
      {"silent", "did not answer kbpok within 300 ms"},
      {"deaf", "did not answer bestmove within 220 ms"},
      {"slow", "did not answer bestmove within 220 ms"},
      {"illegal", "answered an illegal move: 'bestmove 0 0 0 0'"},
      {"garbage", "wrote garbage: '\\x01\\xFE\\xFF bestmove \\x7F'"},
      {"unknown", "wrote a protocol error: 'ready when you are'"},
      {"long-line", "wrote a line longer than 4096 characters"},
      {"flood", "wrote more than 1000 info lines before its bestmove"},
      {"crash", "closed its output and was killed by signal 9 (Killed)"},
  };
  for (const auto& c : cases) {
    pid_t pid = 0;
    std::string reason;
    try {
      EngineClient client(Misbehaving(c.mode), QuickSettings());
      pid = client.Pid();
      client.Greet();
      client.NewGame();
      PlayMoves(client, 10);
    } catch (const protocol::EngineFailure& e) {
      reason = e.what();
      // Stopped before the failure is told, not only when the client goes.
      EXPECT_TRUE(protocol_test::GroupGone(pid)) << c.mode;
      EXPECT_EQ(kill(pid, 0), -1) << c.mode;
    }
    EXPECT_EQ(reason, c.reason) << c.mode;
  }
}

TEST(EngineClient, AProgramThatCannotStartFailsLikeAnyEngine) {
  try {
    EngineClient c({"/nonexistent/engine"}, QuickSettings());
    FAIL() << "started";
  } catch (const protocol::EngineFailure& e) {
    EXPECT_STREQ(e.what(), "could not be started: cannot start /nonexistent/engine: No such file or directory");
  }
}

TEST(EngineClient, AnEngineThatIgnoresQuitIsKilledWithItsChild) {
  pid_t group = 0;
  {
    EngineClient c(Misbehaving("ignore-quit"), QuickSettings());
    group = c.Pid();
    ASSERT_TRUE(c.Greet());
    c.NewGame();
    PlayMoves(c, 2);
    EXPECT_EQ(protocol_test::LiveProcessesInGroup(group).size(), 2u);
  }
  EXPECT_TRUE(protocol_test::GroupGone(group));
}

}  // namespace
