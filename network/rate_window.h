// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// At most so many events in any span of time: the flood check on what a peer sends, and the
// pace at which we send, so that our own lines never look like a flood to the other side.
#include <chrono>
#include <deque>

namespace network {

class RateWindow {
 public:
  using Clock = std::chrono::steady_clock;

  RateWindow(int most, Clock::duration span) : most_(most < 1 ? 1 : most), span_(span) {}

  // Counts one more event at `now` if it stays within the limit; false (and not counted) if not.
  bool Take(Clock::time_point now);
  // How long from `now` until one more event fits: zero when it fits now.
  Clock::duration Wait(Clock::time_point now);

 private:
  void Forget(Clock::time_point now);

  int most_;
  Clock::duration span_;
  std::deque<Clock::time_point> times_;  // the events within the last span, oldest first
};

}  // namespace network
