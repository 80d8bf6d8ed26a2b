// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The computer's move thought about on a computer::Thinker, so that the window stays
// responsive and the game timer keeps its beat while a searching level takes up to a second;
// the answer comes back on the user-interface thread. Stopping ends the thinking within the
// few milliseconds the search needs to notice, and drops whatever answer was on its way.
#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>

#include "computer/thinker.h"
#include "platform/random.h"
#include "rules/position.h"

namespace game {

class MoveThinker : public QObject {
 public:
  using Answer = std::function<void(std::optional<rules::Move>)>;

  MoveThinker();
  ~MoveThinker() override = default;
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
  void Deliver(std::uint64_t ticket, std::optional<rules::Move> move);

  std::uint64_t ticket_ = 0;  // of the last question; an answer with another is dropped
  Answer answer_;             // set while a question waits for its answer
  computer::Thinker thinker_;  // last: its thread posts back to this object
};

}  // namespace game
