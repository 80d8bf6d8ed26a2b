// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/random.h"

#include <chrono>

namespace platform {

RandomGenerator& ProgramGenerator() {
  // Made on first use with seed 0, so the draws before any seeding repeat from run to run.
  static RandomGenerator generator;
  return generator;
}

void Randomize() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  // Only the low 32 bits of the nanosecond count are kept as the seed.
  SetRandSeed(std::uint32_t(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

// All three share the one generator, so setting the seed replays everything drawn after it.
void SetRandSeed(std::uint32_t seed) { ProgramGenerator().SetSeed(seed); }
std::uint32_t RandSeed() { return ProgramGenerator().Seed(); }
int Random(int n) { return ProgramGenerator().Random(n); }

}  // namespace platform
