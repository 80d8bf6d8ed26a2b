// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Thinks about the computer's move on a worker thread, so that the window stays responsive and
// the game timer keeps its beat while a searching level takes up to a second. The answer comes
// back on the user-interface thread. Stopping sets the search's stop flag, waits the few
// milliseconds the search needs to notice it, and drops whatever answer was on its way.
#include <QObject>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "engine/levels.h"
#include "engine/position.h"
#include "platform/random.h"

namespace forms {

class MoveThinker : public QObject {
 public:
  using Answer = std::function<void(std::optional<engine::Decision>)>;

  MoveThinker() = default;
  ~MoveThinker() override;
  MoveThinker(const MoveThinker&) = delete;
  MoveThinker& operator=(const MoveThinker&) = delete;

  // Starts thinking about the move of the player to move in `position` (stopping any earlier
  // question first). `answer` runs later on this object's thread, unless Stop comes first.
  void Think(engine::Level level, const engine::Position& position, engine::SearchLimits limits,
             platform::RandomGenerator rng, Answer answer);
  // Ends the thinking at once; no answer will come for it.
  void Stop();
  bool Thinking() const { return worker_.joinable(); }

 private:
  void Deliver(std::uint64_t question, std::optional<engine::Decision> decision);

  std::thread worker_;
  std::atomic<bool> stop_{false};
  std::uint64_t question_ = 0;  // counts the questions; an answer to an old one is dropped
  Answer answer_;
};

}  // namespace forms
