// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controller's side of the engine protocol: starts an engine program, greets it, and asks
// it for moves, holding it to the protocol. Whatever an engine does wrong (no answer in
// time, an illegal move, a line the protocol does not know, a line too long, garbage, a
// flood of `info` lines, leaving its input unread, exiting) ends the conversation: the engine
// is stopped and an EngineFailure says what it did. Used by the arena and by the game.
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rules/position.h"
#include "protocol/engine_process.h"

namespace protocol {

// What an engine did wrong, in words that follow "... forfeits: " or "The engine ".
class EngineFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The words of an engine command: the program, then its arguments, separated by spaces.
std::vector<std::string> SplitCommand(std::string_view command);
// The file name of an engine's program, which names the engine until it gives an `id name`.
std::string ProgramFileName(const std::vector<std::string>& argv);

struct ClientSettings {
  std::chrono::milliseconds greetingTimeout{5000};  // for kbpok, and for readyok
  std::chrono::milliseconds margin{500};            // beyond the movetime, for bestmove
  std::chrono::milliseconds grace = kStopGrace;     // see EngineProcess::Stop
  // Sees every line sent ('>') and received ('<'); may be left empty.
  std::function<void(char direction, std::string_view line)> log;
};

// More `info` lines than this while waiting for one answer are a flood.
constexpr int kMaxInfoLines = 1000;

class EngineClient {
 public:
  // Starts the engine program; throws EngineFailure when it cannot be started.
  EngineClient(const std::vector<std::string>& argv, ClientSettings settings);

  // Sends `kbp` and reads the `id` lines up to `kbpok`. False when `cancel` was set first.
  bool Greet(const std::atomic<bool>* cancel = nullptr);
  // The engine's `id name`, or its program's file name when it gave none.
  const std::string& Name() const { return name_; }
  const std::string& Author() const { return author_; }
  pid_t Pid() const { return process_.Pid(); }

  // `newgame`, then `isready` answered by `readyok`.
  void NewGame();
  // The engine's move in `pos`, which has one, after `position` and `go movetime`. When
  // `cancel` is set first, the engine is told to `stop`, its answer is read and dropped,
  // and nothing is returned.
  std::optional<rules::Move> Go(const rules::Position& pos, int movetimeMs, const std::atomic<bool>* cancel = nullptr);
  // Ends the engine (see EngineProcess::Stop); the destructor does it too.
  void Quit() { process_.Stop(settings_.grace); }

 private:
  void Send(std::string_view line);
  // The engine's next line that is not `info`, by the deadline; nothing when cancelled.
  std::optional<std::string> Await(std::string_view answer, Clock::time_point deadline,
                                   std::chrono::milliseconds allowed, const std::atomic<bool>* cancel);
  // The answer that must come next, by the deadline.
  void Expect(std::string_view answer, std::chrono::milliseconds allowed);
  // Reads the `bestmove` for `pos`, by the deadline; nothing when cancelled.
  std::optional<rules::Move> AwaitBestMove(const rules::Position& pos, Clock::time_point deadline,
                                           std::chrono::milliseconds allowed, const std::atomic<bool>* cancel);
  // Stops the engine and throws.
  [[noreturn]] void Fail(const std::string& what);
  [[noreturn]] void ProtocolError(std::string_view line);

  ClientSettings settings_;
  EngineProcess process_;
  std::string name_, author_;
};

}  // namespace protocol
