// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The engine's side of the protocol for kb-engine: carries out a controller's commands one
// line at a time and writes its answers. It thinks on a computer::Thinker, so that `stop`,
// `isready` and `quit` are answered while it thinks; the thinker's thread lives as long as the
// server, since the time a search has is counted by the clock.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "computer/thinker.h"
#include "rules/position.h"
#include "platform/random.h"

namespace engine_program {

struct ServerOptions {
  computer::Level level = computer::Level::Expert;
  // Where the level's draws start at every `newgame`, so that a game can be played again.
  std::uint32_t seed = 1;
  computer::EvalWeights weights;  // what Hard and Expert evaluate with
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
  void Go(const std::vector<std::string_view>& words, std::chrono::steady_clock::time_point received);
  // Called on the thinker's thread: the `info` and `bestmove` lines of an answer.
  void Answered(const computer::Thinker::Answer& answer);

  ServerOptions options_;
  std::ostream& out_;
  std::mutex outLock_;  // the thinking thread writes too
  // The position and generator of the question being thought about are the thinking thread's
  // until it has answered: every command but `isready` waits for that first.
  std::optional<rules::Position> position_;
  platform::RandomGenerator rng_;
  computer::Thinker thinker_;  // last: its thread calls back into the members above
};

}  // namespace engine_program
