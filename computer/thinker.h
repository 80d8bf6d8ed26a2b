// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The computer thinking on a worker thread of its own, for whoever must not wait on a search
// (the game's window, kb-engine reading its commands, the arena's games). The thread is kept
// for the thinker's life, and with it the search tables: a thread and a table made afresh for
// every move cost a few tens of milliseconds at the start and the end of each thought (the
// thread, the table's pages mapped and unmapped) and, on a busy machine, a new thread waits
// for the processor longer than one woken from waiting.
//
// Each question carries a ticket of the caller's, and its answer comes back with it, through
// the callback given at construction, called on the worker thread (callers post it where they
// need it). One question waits at a time: a new one replaces one not taken up yet.
// Ask, Stop and Finish are called from one thread, the owner's, never from the callback.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "computer/levels.h"
#include "computer/search.h"
#include "platform/random.h"
#include "rules/position.h"

namespace computer {

class Thinker {
 public:
  struct Question {
    Level level;
    rules::Position position;
    SearchLimits limits;
    platform::RandomGenerator rng;  // what the level draws from
  };
  struct Answer {
    std::uint64_t ticket;
    std::optional<rules::Move> move;  // naming the bubble to select; none when there is no move
    SearchResult searched;            // how a searching level's search went (depth 0 for the others)
    platform::RandomGenerator rng;    // the question's generator after the level's draws
    std::chrono::steady_clock::duration time;  // from taking up the question to its answer
  };
  using Answered = std::function<void(const Answer&)>;
  // Lowered: the worker runs below the other threads of the program (nice 10), so that on a
  // busy machine the game's steps keep their beat and the search takes what is left.
  enum class Priority { Normal, Lowered };

  explicit Thinker(Answered answered, Priority priority = Priority::Normal);
  // Stops as Stop does; then the worker ends.
  ~Thinker();
  Thinker(const Thinker&) = delete;
  Thinker& operator=(const Thinker&) = delete;

  // Hands the question to the worker (started with the first question), replacing one not
  // taken up yet. A question being thought about goes on and is answered. The question's
  // budget counts from now unless its limits say when it began: the asker waits from now.
  void Ask(std::uint64_t ticket, Question question);
  // Drops the question waiting, and ends the one being thought about within a few
  // milliseconds; returns once it has ended. No answer is delivered for either after Stop.
  void Stop();
  // Ends the thinking at once but answers: the question being thought about, and one waiting,
  // are answered with the best found so far; returns once their answers have been delivered.
  void Finish();

 private:
  void Work();
  // The worker's answer to a question, with the stop flag as it stands.
  Answer Think(std::uint64_t ticket, Question& question);

  const Answered answered_;
  const Priority priority_;
  std::mutex lock_;
  std::condition_variable changed_;  // a question came, the worker finished one, or the end
  std::optional<std::pair<std::uint64_t, Question>> waiting_;  // not taken up yet
  bool working_ = false;   // the worker has a question, from taking it up to delivering its answer
  bool dropped_ = false;   // Stop came for the question the worker has
  bool ending_ = false;
  std::atomic<bool> stop_{false};  // read by the search
  SearchTables tables_;            // the worker's own
  std::thread worker_;
};

}  // namespace computer
