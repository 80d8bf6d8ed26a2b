// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/lowered_priority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace computer {

namespace {
constexpr int kLoweredNiceness = 10;
}  // namespace

void LowerThisThread() { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLoweredNiceness); }

}  // namespace computer
