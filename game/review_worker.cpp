// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/review_worker.h"

#include "game/posted_call.h"

namespace game {

ReviewWorker::ReviewWorker(computer::ReviewSettings settings)
    : reviewer_(
          [this](const Report& r) {
            PostTo(this, [this, r] { Deliver(r); });
          },
          settings) {}

void ReviewWorker::Start(const rules::Position& start, std::vector<rules::Move> moves, Reported reported) {
  Stop();
  reported_ = std::move(reported);
  reviewer_.Start(++ticket_, start, std::move(moves));
}

void ReviewWorker::Stop() {
  reviewer_.Stop();
  // A report already posted keeps its ticket but finds no one waiting.
  reported_ = nullptr;
}

void ReviewWorker::Deliver(const Report& report) {
  if (report.ticket != ticket_ || !reported_) return;
  const Reported reported = reported_;
  if (report.index + 1 == report.total) reported_ = nullptr;  // the last one: the review is through
  reported(report);
}

}  // namespace game
