// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/lowered_priority.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace computer {

namespace {
constexpr int kLowered = 10, kLowest = 19;
}  // namespace

// Below the thread's own niceness: a program started with nice 10 would otherwise not lower
// its workers at all (and one started nicer still could not set theirs back up to 10).
void LowerThisThread() {
  const auto thread = static_cast<id_t>(gettid());
  setpriority(PRIO_PROCESS, thread, std::min(getpriority(PRIO_PROCESS, thread) + kLowered, kLowest));
}

}  // namespace computer
