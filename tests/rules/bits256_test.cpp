// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cell sets' bit count, which the rules core and the search lean on everywhere, against a
// plain count of the set bits.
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

}  // namespace
