// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cell sets' bit count, which the rules core and the search lean on everywhere, against a
// plain count of the set bits.
#include <gtest/gtest.h>

#include <random>

#include "engine/bits256.h"

namespace {

int CountedOneByOne(const engine::Bits256& b) {
  int n = 0;
  for (int i = 0; i < engine::Bits256::kBits; ++i) n += b.Test(i) ? 1 : 0;
  return n;
}

TEST(Bits256, CountsEverySetFromEmptyToFull) {
  for (int n = 0; n <= engine::Bits256::kBits; ++n) {
    EXPECT_EQ(engine::Bits256::Lowest(n).Count(), n);
    if (n < engine::Bits256::kBits) {
      EXPECT_EQ(engine::Bits256::Single(n).Count(), 1) << n;
    }
  }
  std::mt19937 rng(3);
  for (int i = 0; i < 1000; ++i) {
    engine::Bits256 b;
    // From sparse to nearly full.
    const int fill = i % 9;
    for (int bit = 0; bit < engine::Bits256::kBits; ++bit)
      if (int(rng() % 8) < fill) b.Set(bit);
    EXPECT_EQ(b.Count(), CountedOneByOne(b));
  }
}

}  // namespace
