// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network/rate_window.h"

namespace network {

// Times are dropped from the front only, which relies on times_ staying oldest first. An event
// exactly span_ before now no longer counts.
void RateWindow::Forget(Clock::time_point now) {
  while (!times_.empty() && now - times_.front() >= span_) times_.pop_front();
}

bool RateWindow::Take(Clock::time_point now) {
  Forget(now);
  if (int(times_.size()) >= most_) return false;
  times_.push_back(now);
  return true;
}

RateWindow::Clock::duration RateWindow::Wait(Clock::time_point now) {
  Forget(now);
  if (int(times_.size()) < most_) return Clock::duration::zero();
  // With most_ 3, span_ 10 s, events at 0, 4 and 7 s and now at 8 s, the wait is 0 + 10 - 8 = 2 s,
  // when the oldest leaves the window.
  return times_.front() + span_ - now;
}

}  // namespace network
