// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/posted_call.h"

namespace game {

std::mutex& PostingLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace game
