// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace platform {
namespace {

std::vector<int> Draws(std::uint32_t seed, int n, int count) {
  SetRandSeed(seed);
  std::vector<int> v;
  for (int i = 0; i < count; ++i) v.push_back(Random(n));
  return v;
}

TEST(RandomTest, SameSeedReplaysTheSameSequence) {
  const auto first = Draws(2024, 1000, 50);
  EXPECT_EQ(Draws(2024, 1000, 50), first);
  EXPECT_NE(Draws(2025, 1000, 50), first);

  // The seed moves with every draw and can be read back to replay from there.
  SetRandSeed(7);
  Random(10);
  const std::uint32_t midway = RandSeed();
  EXPECT_NE(midway, 7u);
  const auto rest = Draws(midway, 10, 20);
  SetRandSeed(7);
  Random(10);
  EXPECT_EQ(Draws(RandSeed(), 10, 20), rest);
}

TEST(RandomTest, StaysWithinZeroToNMinusOne) {
  SetRandSeed(99);
  for (int n : {1, 2, 3, 7, 49, 1000, INT_MAX}) {
    for (int i = 0; i < 2000; ++i) {
      const int r = Random(n);
      ASSERT_GE(r, 0) << "n = " << n;
      ASSERT_LT(r, n) << "n = " << n;
    }
  }
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
}

TEST(RandomTest, DrawsAreRoughlyUniformAndSuccessiveDrawsIndependent) {
  SetRandSeed(12345);
  std::array<int, 6> faces{};
  for (int i = 0; i < 60000; ++i) ++faces[std::size_t(Random(6))];
  for (int count : faces) EXPECT_NEAR(count, 10000, 500);

  // A generator that used the low bits of its state would alternate here.
  std::array<int, 4> pairs{};
  int previous = Random(2);
  for (int i = 0; i < 40000; ++i) {
    const int next = Random(2);
    ++pairs[std::size_t(previous * 2 + next)];
    previous = next;
  }
  for (int count : pairs) EXPECT_NEAR(count, 10000, 600);
}

TEST(RandomTest, AGeneratorValueDrawsTheProgramSequenceAndLeavesTheProgramGeneratorAlone) {
  RandomGenerator own(2024);
  std::vector<int> drawn;
  for (int n : {1000, 10, 0, 7, 10000}) drawn.push_back(own.Random(n));
  SetRandSeed(555);
  const auto program = Draws(2024, 1000, 1);
  EXPECT_EQ(program[0], drawn[0]);
  EXPECT_EQ(Random(10), drawn[1]);
  Random(0);
  EXPECT_EQ(Random(7), drawn[3]);
  EXPECT_EQ(Random(10000), drawn[4]);
  EXPECT_EQ(RandSeed(), own.Seed());

  // Copies go on independently of each other and of the program generator.
  RandomGenerator copy = own;
  const std::uint32_t before = RandSeed();
  EXPECT_EQ(copy.Random(1 << 30), own.Random(1 << 30));
  EXPECT_EQ(RandSeed(), before);
}

}  // namespace
}  // namespace platform
