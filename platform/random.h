// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's random generator: one seedable sequence for the whole program, so tests can
// replay exactly the same draws, and the same sequence as a value for whoever needs a
// generator of its own (a game played off screen, a thread).
#include <cstdint>

namespace platform {

// A 32-bit linear congruential sequence; Random(n) scales its high bits, so every value of
// 0 … n - 1 is equally likely to within 2^-32.
class RandomGenerator {
 public:
  constexpr explicit RandomGenerator(std::uint32_t seed = 0) : state_(seed) {}
  // A uniform integer from 0 to n - 1; 0 when n <= 0. The sequence moves on either way.
  int Random(int n) {
    state_ = state_ * 134775813u + 1u;
    if (n <= 0) return 0;
    return int((std::uint64_t(state_) * std::uint64_t(n)) >> 32);
  }
  std::uint32_t Seed() const { return state_; }
  void SetSeed(std::uint32_t seed) { state_ = seed; }

 private:
  std::uint32_t state_;
};

// The coin for a tie between equally good moves: one draw of Random(10000), taken with
// probability one half.
inline bool TossCoin(RandomGenerator& rng) { return rng.Random(10000) / 100 < 50; }

// The program's one generator, which the functions below draw from. It belongs to the user
// interface thread.
RandomGenerator& ProgramGenerator();

// Seeds the generator from the clock.
void Randomize();
void SetRandSeed(std::uint32_t seed);
std::uint32_t RandSeed();
// A uniform integer from 0 to n - 1; 0 when n <= 0.
int Random(int n);

}  // namespace platform
