// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An engine as a child process, with ordinary programs standing in for engines: lines both
// ways, waits that end by their deadline or on request, an engine that reads nothing, and
// stopping one that resists, together with what it started.
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <thread>

#include "protocol/engine_process.h"
#include "tests/protocol/process_check.h"

namespace {

using protocol::Clock;
using protocol::EngineProcess;
using ReadStatus = EngineProcess::ReadStatus;

Clock::time_point In(int ms) { return Clock::now() + std::chrono::milliseconds(ms); }

TEST(EngineProcess, SaysWhyAProgramCannotStart) {
  try {
    EngineProcess p({"/nonexistent/engine", "--level", "expert"});
    FAIL() << "started";
  } catch (const protocol::StartError& e) {
    EXPECT_STREQ(e.what(), "cannot start /nonexistent/engine: No such file or directory");
  }
  EXPECT_THROW(EngineProcess({}), protocol::StartError);
}

TEST(EngineProcess, CarriesLinesBothWaysAndTellsHowTheProgramEnded) {
  EngineProcess cat({"cat"});
  ASSERT_TRUE(cat.Send("kbp"));
  ASSERT_TRUE(cat.Send("isready"));
  std::string line;
  ASSERT_EQ(cat.ReadLine(line, In(10000)), ReadStatus::Line);
  EXPECT_EQ(line, "kbp");
  ASSERT_EQ(cat.ReadLine(line, In(10000)), ReadStatus::Line);
  EXPECT_EQ(line, "isready");
  EXPECT_EQ(cat.HowItEnded(), "");
  cat.Stop();  // `quit` is a line like any other to cat, but the end of its input ends it
  EXPECT_EQ(cat.HowItEnded(), "exited with status 0");

  EngineProcess crash({"sh", "-c", "echo last words; kill -SEGV $$"});
  ASSERT_EQ(crash.ReadLine(line, In(10000)), ReadStatus::Line);
  EXPECT_EQ(line, "last words");
  EXPECT_EQ(crash.ReadLine(line, In(10000)), ReadStatus::Closed);
  crash.Stop();
  EXPECT_EQ(crash.HowItEnded(), "was killed by signal 11 (Segmentation fault)");
}

TEST(EngineProcess, AWaitEndsAtItsDeadlineOrWhenCancelled) {
  EngineProcess silent({"sleep", "60"});
  std::string line;
  EXPECT_EQ(silent.ReadLine(line, In(30)), ReadStatus::Timeout);
  std::atomic<bool> cancel{false};
  std::thread canceller([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    cancel = true;
  });
  EXPECT_EQ(silent.ReadLine(line, In(60000), &cancel), ReadStatus::Cancelled);
  canceller.join();
}

TEST(EngineProcess, AProgramThatReadsNothingNeverBlocksTheController) {
  EngineProcess deaf({"sleep", "60"});
  const std::string line(1000, 'x');
  int sent = 0;
  while (deaf.Send(line) && sent < 1000) ++sent;
  // The pipe's buffer and the kept-back lines fill up; then Send says so instead of waiting.
  EXPECT_LT(sent, 1000);
  EXPECT_GT(sent, int(EngineProcess::kMaxUnread / line.size()) - 1);
  std::string got;
  EXPECT_EQ(deaf.ReadLine(got, In(20)), ReadStatus::Timeout);
}

TEST(EngineProcess, AnOverlongLineIsRefusedWithoutWaitingForItsEnd) {
  EngineProcess p({"sh", "-c", "head -c 100000 /dev/zero | tr '\\0' x; sleep 60"});
  std::string line;
  EXPECT_EQ(p.ReadLine(line, In(10000)), ReadStatus::TooLong);
}

TEST(EngineProcess, StoppingEndsAProgramThatIgnoresQuitAndSigtermAndWhatItStarted) {
  // The shell and its two children all ignore SIGTERM (the children inherit that).
  EngineProcess stubborn({"sh", "-c", "trap '' TERM; sleep 60 & sleep 60 & echo started; wait"});
  std::string line;
  ASSERT_EQ(stubborn.ReadLine(line, In(10000)), ReadStatus::Line);
  const pid_t group = stubborn.Pid();
  EXPECT_EQ(protocol_test::LiveProcessesInGroup(group).size(), 3u);
  stubborn.Stop(std::chrono::milliseconds(50));
  EXPECT_EQ(stubborn.HowItEnded(), "was killed by signal 9 (Killed)");
  EXPECT_TRUE(protocol_test::GroupGone(group));
  EXPECT_EQ(kill(group, 0), -1);  // collected, not left a zombie
}

TEST(EngineProcess, TheDestructorStopsTheProgramToo) {
  pid_t group = 0;
  {
    EngineProcess p({"sh", "-c", "trap '' TERM; sleep 60 & wait"});
    group = p.Pid();
  }
  EXPECT_TRUE(protocol_test::GroupGone(group));
}

}  // namespace
