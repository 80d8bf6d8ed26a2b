// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The review of a game judged on a computer::GameReviewer, each judgement coming back on the
// user-interface thread as soon as it is made. Stopping ends the work within the few
// milliseconds the search needs to notice and drops whatever report was on its way.
#include <QObject>
#include <cstdint>
#include <functional>
#include <vector>

#include "computer/game_reviewer.h"

namespace game {

class ReviewWorker : public QObject {
 public:
  using Report = computer::GameReviewer::Report;
  using Reported = std::function<void(const Report&)>;

  explicit ReviewWorker(computer::ReviewSettings settings = {});
  ~ReviewWorker() override = default;
  ReviewWorker(const ReviewWorker&) = delete;
  ReviewWorker& operator=(const ReviewWorker&) = delete;

  // Starts judging `moves` played from `start` (stopping any review under way first);
  // `reported` runs on this object's thread for each judgement, unless Stop comes first.
  void Start(const rules::Position& start, std::vector<rules::Move> moves, Reported reported);
  void Stop();
  // Started and neither stopped nor through with the last position yet.
  bool Running() const { return static_cast<bool>(reported_); }

 private:
  void Deliver(const Report& report);

  std::uint64_t ticket_ = 0;  // of the review under way; a report with another is dropped
  Reported reported_;
  computer::GameReviewer reviewer_;  // last: its thread posts back to this object
};

}  // namespace game
