// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A game judged on a worker thread, move after move, for a window that must stay responsive
// meanwhile. Each judgement is reported as soon as it is made, through the callback given at
// construction, called on the worker thread with the ticket of its review (callers post it
// where they need it). The worker runs below the program's other threads (as the thinker's
// lowered priority), and one review is a thread of its own: it takes seconds to minutes, so
// starting a thread is nothing beside it, and a stopped review leaves nothing behind.
// Start and Stop are called from one thread, the owner's, never from the callback.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "computer/game_review.h"
#include "computer/transposition_table.h"
#include "rules/position.h"

namespace computer {

class GameReviewer {
 public:
  struct Report {
    std::uint64_t ticket = 0;
    std::size_t index = 0;  // of the move judged; the number of moves for the last position
    std::size_t total = 0;  // reports in the whole review: one per move and the last position
    std::optional<MoveJudgement> judgement;  // none for the last position
    int blueValue = 0;  // the position before the move (or the last one), from Blue's side
  };
  using Reported = std::function<void(const Report&)>;

  explicit GameReviewer(Reported reported, ReviewSettings settings = {});
  // Stops as Stop does.
  ~GameReviewer();
  GameReviewer(const GameReviewer&) = delete;
  GameReviewer& operator=(const GameReviewer&) = delete;

  // Stops any review under way, then judges the legal `moves` played from `start`.
  void Start(std::uint64_t ticket, const rules::Position& start, std::vector<rules::Move> moves);
  // Ends the review within the few milliseconds the search needs to notice, and returns once
  // it has ended; nothing more is reported for it.
  void Stop();

 private:
  void Work(std::uint64_t ticket, const rules::Position& start, const std::vector<rules::Move>& moves);

  const Reported reported_;
  const ReviewSettings settings_;
  std::atomic<bool> stop_{false};  // read by the search
  SearchTables tables_;            // the worker's, while it runs
  std::thread worker_;
};

}  // namespace computer
