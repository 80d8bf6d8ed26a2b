// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An optional record of when each game timer event arrived (wall-clock time), for measuring how steady the
// game loop runs. It is on only when the environment variable KB_TICK_LOG names a file; the
// times are kept in memory and written there when the log is destroyed, one line per event:
// the time in microseconds, and what the event found: 1 when the board was animating (the
// interval that ended there fell into an animation), 2 when the computer was thinking or
// pausing over a board at rest, else 0.
// Recording costs the loop next to nothing.
#include <chrono>
#include <string>
#include <vector>

namespace game {

class TickLog {
 public:
  TickLog();
  ~TickLog();
  TickLog(const TickLog&) = delete;
  TickLog& operator=(const TickLog&) = delete;

  enum class Found : unsigned char { Rest = 0, Animation = 1, ComputerTurn = 2 };
  void Mark(Found found) {
    if (!path_.empty()) marks_.push_back({std::chrono::system_clock::now(), found});
  }

 private:
  std::string path_;
  struct Entry {
    std::chrono::system_clock::time_point time;
    Found found;
  };
  std::vector<Entry> marks_;
};

}  // namespace game
