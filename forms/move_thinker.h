// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Thinks about the computer's move on a worker thread, so that the window stays responsive and
// the game timer keeps its beat while a searching level takes up to a second. The answer comes
// back on the user-interface thread. Stopping sets the search's stop flag, waits the few
// milliseconds the search needs to notice it, and drops whatever answer was on its way.
// The thread lives as long as the thinker and keeps its search table between questions:
// a thread and a table made afresh for every move cost the window's thread a few tens of
// milliseconds at the start and the end of each thought (the new thread, the table's pages
// mapped and unmapped).
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "computer/levels.h"
#include "rules/position.h"
#include "platform/random.h"

namespace forms {

class MoveThinker : public QObject {
 public:
  using Answer = std::function<void(std::optional<rules::Move>)>;

  MoveThinker() = default;
  ~MoveThinker() override;
  MoveThinker(const MoveThinker&) = delete;
  MoveThinker& operator=(const MoveThinker&) = delete;

  // Starts thinking about the move of the player to move in `position` (stopping any earlier
  // question first). `answer` runs later on this object's thread, unless Stop comes first.
  void Think(computer::Level level, const rules::Position& position, computer::SearchLimits limits,
             platform::RandomGenerator rng, Answer answer);
  // Ends the thinking at once; no answer will come for it.
  void Stop();
  bool Thinking() const { return static_cast<bool>(answer_); }

 private:
  struct Question {
    computer::Level level;
    rules::Position position;
    computer::SearchLimits limits;
    platform::RandomGenerator rng;
    std::uint64_t number;
  };

  void Work();
  void Deliver(std::uint64_t question, std::optional<rules::Move> move);

  std::mutex mutex_;
  std::condition_variable changed_;  // a question came, the worker finished one, or the end
  std::optional<Question> waiting_;  // handed over, not yet taken up by the worker
  bool working_ = false;             // the worker is thinking about a question
  bool ending_ = false;
  std::atomic<bool> stop_{false};
  std::uint64_t question_ = 0;  // counts the questions; an answer to an old one is dropped
  Answer answer_;               // set while a question waits for its answer
  std::thread worker_;          // started with the first question
};

}  // namespace forms
