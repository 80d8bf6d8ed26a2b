// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An engine conversation on a thread of its own, for a controller that must never wait on the
// engine (the game's window): a question returns at once, and its answer, or the engine's
// failure, comes back later through a callback called on the session's thread. Each question
// carries a ticket of the caller's, and its answer or failure comes back with it; a cancelled
// ticket's answer is never delivered. The engine is
// started and greeted as soon as the session begins, and again for the next question after
// it failed. The thread lives as long as the session, and so does the engine it starts (the
// kernel ends an engine whose starting thread has ended).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "protocol/engine_client.h"

namespace protocol {

class EngineSession {
 public:
  struct Callbacks {
    std::function<void(const std::string& name)> greeted;  // after each start, with its name
    // The engine's move, naming the bubble it selects. Called with the session's lock held, so
    // that Cancel cannot pass it: it must not call back into the session.
    std::function<void(std::uint64_t ticket, const rules::Move& move)> answered;
    // What the engine did wrong while answering the question of `ticket` (0 while starting
    // before any).
    std::function<void(std::uint64_t ticket, const std::string& failure)> failed;
  };

  EngineSession(std::vector<std::string> argv, ClientSettings settings, int movetimeMs, Callbacks callbacks);
  // Ends the conversation: a move being thought about is stopped, the engine quits or is killed.
  ~EngineSession();
  EngineSession(const EngineSession&) = delete;
  EngineSession& operator=(const EngineSession&) = delete;

  // The coming questions are about a new game: the engine hears `newgame` before the next.
  void NewGame();
  // Asks for the move in `pos`, which has one; replaces a question not taken up yet.
  void Ask(std::uint64_t ticket, const rules::Position& pos);
  // Drops the question being thought about or waiting: the engine is told to stop, and once
  // Cancel has returned, no answer to either is delivered.
  void Cancel();

 private:
  struct Question {
    std::uint64_t ticket;
    rules::Position position;
  };
  void Run();
  // Starts and greets the engine; false when the session ended meanwhile.
  bool Start();
  void Answer(const Question& q, bool newGame);

  const std::vector<std::string> argv_;
  const ClientSettings settings_;
  const int movetimeMs_;
  const Callbacks callbacks_;

  std::mutex lock_;  // guards the three below, and the setting of cancel_ against a delivery
  std::condition_variable wake_;
  std::optional<Question> pending_;
  bool newGame_ = false;
  std::atomic<bool> ending_{false};
  std::atomic<bool> cancel_{false};  // for the question taken up last

  std::unique_ptr<EngineClient> client_;  // the session thread's own
  std::thread thread_;
};

}  // namespace protocol
