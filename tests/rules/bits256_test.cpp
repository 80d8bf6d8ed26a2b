// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cell sets' bit count and shifts, which the rules core and the search lean on everywhere,
// against plain counts and moves of the set bits one by one.
#include <gtest/gtest.h>

#include <random>

#include "rules/bits256.h"

namespace {

int CountedOneByOne(const rules::Bits256& b) {
  int n = 0;
  for (int i = 0; i < rules::Bits256::kBits; ++i) n += b.Test(i) ? 1 : 0;
  return n;
}

TEST(Bits256, CountsEverySetFromEmptyToFull) {
  for (int n = 0; n <= rules::Bits256::kBits; ++n) {
    EXPECT_EQ(rules::Bits256::Lowest(n).Count(), n);
    if (n < rules::Bits256::kBits) {
      EXPECT_EQ(rules::Bits256::Single(n).Count(), 1) << n;
    }
  }
  std::mt19937 rng(3);
  for (int i = 0; i < 1000; ++i) {
    rules::Bits256 b;
    // From sparse to nearly full.
    const int fill = i % 9;
    for (int bit = 0; bit < rules::Bits256::kBits; ++bit)
      if (int(rng() % 8) < fill) b.Set(bit);
    EXPECT_EQ(b.Count(), CountedOneByOne(b));
  }
}

rules::Bits256 RandomSet(std::mt19937& rng, int fill) {
  rules::Bits256 b;
  for (int bit = 0; bit < rules::Bits256::kBits; ++bit)
    if (int(rng() % 8) < fill) b.Set(bit);
  return b;
}

// Bits carried from word to word, the lowest and highest bits dropped, and the other
// operations the search makes on whole sets.
TEST(Bits256, ShiftsAndCombinesAsBitByBit) {
  std::mt19937 rng(5);
  for (int i = 0; i < 200; ++i) {
    const rules::Bits256 a = RandomSet(rng, 1 + i % 7), b = RandomSet(rng, 1 + i % 5);
    for (int n = 1; n < 64; ++n) {
      rules::Bits256 up, down;
      for (int bit = 0; bit < rules::Bits256::kBits; ++bit) {
        if (bit + n < rules::Bits256::kBits && a.Test(bit)) up.Set(bit + n);
        if (bit - n >= 0 && a.Test(bit)) down.Set(bit - n);
      }
      ASSERT_TRUE((a << n) == up) << "a << " << n << " in set " << i;
      ASSERT_TRUE((a >> n) == down) << "a >> " << n << " in set " << i;
    }
    for (int bit = 0; bit < rules::Bits256::kBits; ++bit) {
      ASSERT_EQ((a & b).Test(bit), a.Test(bit) && b.Test(bit));
      ASSERT_EQ((a | b).Test(bit), a.Test(bit) || b.Test(bit));
      ASSERT_EQ((a ^ b).Test(bit), a.Test(bit) != b.Test(bit));
      ASSERT_EQ(a.Without(b).Test(bit), a.Test(bit) && !b.Test(bit));
    }
    int first = 0;
    while (!a.Test(first)) ++first;
    EXPECT_EQ(a.First(), first);
    EXPECT_FALSE(a == (a ^ rules::Bits256::Single(int(rng() % 256))));
  }
}

}  // namespace
