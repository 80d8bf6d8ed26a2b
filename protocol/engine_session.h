// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An engine conversation on a thread of its own, for a controller that must never wait on the
// engine (the game's window): a question returns at once, and its answer, or the engine's
// failure, comes back later through a callback called on the session's thread. Each question
// carries a ticket of the caller's, and its answer or failure comes back with it; a cancelled
// ticket's answer is never delivered. The engine is started and greeted as soon as the session
// begins, and again for the next question after it failed. The thread lives as long as the
// engine it starts (the kernel ends an engine whose starting thread has ended).
//
// Ending a session never waits on the engine either: no callback is called from then on, and
// the session's thread goes on in the background to stop the engine as politely as it may
// (stop, quit, SIGTERM, then SIGKILL to its process group, each after its grace). At the
// program's end, every engine still being stopped so is killed with its group at once, and
// the program waits for nothing longer.
#include <cstdint>
#include <functional>
#include <memory>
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
  // Ends the conversation at once: a move being thought about is stopped, and the engine quits
  // or is killed in the background.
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
  class Conversation;  // what the session's thread works with, kept until that thread ends
  std::shared_ptr<Conversation> conversation_;
  std::thread thread_;
};

}  // namespace protocol
