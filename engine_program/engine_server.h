// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The engine's side of the protocol for kb-engine: carries out a controller's commands one
// line at a time and writes its answers. It thinks on a thread of its own, so that `stop`,
// `isready` and `quit` are answered while it thinks. That thread lives as long as the server
// and waits between moves: a thread started for each move would, on a busy machine, wait for
// the processor longer than a thread woken from waiting, and the time a search has is counted
// by the clock.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "computer/levels.h"
#include "rules/position.h"
#include "platform/random.h"

namespace engine_program {

struct ServerOptions {
  computer::Level level = computer::Level::Expert;
  // Where the level's draws start at every `newgame`, so that a game can be played again.
  std::uint32_t seed = 1;
};

class EngineServer {
 public:
  EngineServer(ServerOptions options, std::ostream& out);
  // Stops any thinking; its `bestmove` is written first.
  ~EngineServer();
  EngineServer(const EngineServer&) = delete;
  EngineServer& operator=(const EngineServer&) = delete;

  // Carries out one command line; false for `quit`.
  bool Handle(std::string_view line);

 private:
  void Write(const std::string& line);
  void Error(const std::string& what) { Write("info error " + what); }
  // Stops the thinking under way, if any, and waits for its `bestmove` to be written.
  void StopThinking();
  void Go(const std::vector<std::string_view>& words);
  void Think(const rules::Position& pos, computer::SearchLimits limits);
  // The thinking thread: takes each move asked for, until the server ends.
  void ThinkWhenAsked();

  struct Question {
    rules::Position position;
    computer::SearchLimits limits;
  };

  ServerOptions options_;
  std::ostream& out_;
  std::mutex outLock_;  // the thinking thread writes too
  std::optional<rules::Position> position_;
  platform::RandomGenerator rng_;  // the thinking thread's while it thinks
  std::atomic<bool> stop_{false};
  std::mutex questionLock_;  // guards the two below
  std::condition_variable questionChanged_;
  std::optional<Question> question_;  // asked, and not answered yet
  bool ending_ = false;
  std::thread thinker_;  // last: it starts once the members above are ready
};

}  // namespace engine_program
