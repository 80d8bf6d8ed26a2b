// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/tick_log.h"

#include <cstdlib>
#include <fstream>

namespace game {

TickLog::TickLog() {
  if (const char* path = std::getenv("KB_TICK_LOG")) path_ = path;
  // Room for 65536 marks is made up front, so the loop rarely grows the vector while logging.
  if (!path_.empty()) marks_.reserve(1 << 16);
}

TickLog::~TickLog() {
  if (path_.empty()) return;
  // The file is written only now and replaced whole. Times count from the system clock's epoch.
  std::ofstream out(path_);
  for (const Entry& e : marks_)
    out << std::chrono::duration_cast<std::chrono::microseconds>(e.time.time_since_epoch()).count() << ' '
        << static_cast<int>(e.found) << '\n';
}

}  // namespace game
