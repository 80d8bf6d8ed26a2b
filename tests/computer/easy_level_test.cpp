// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Easy: legal moves, mostly clones, and the same game again from the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "computer/levels.h"
#include "tests/support/position_setup.h"

namespace {

using computer::Level;
using rules::Move;
using rules::Position;

// A game of Easy against itself from the start, with one generator for both sides.
std::vector<Move> EasyGame(int columns, int rows, std::uint32_t seed) {
  const std::atomic<bool> stop{false};
  computer::SearchTables tables;
  platform::RandomGenerator rng(seed);
  Position p = Position::Start(columns, rows);
  std::vector<Move> moves;
  while (!p.IsOver() && moves.size() < 2000) {
    const auto d = computer::ChooseMove(Level::Easy, p, computer::DefaultLimits(Level::Easy), stop, rng, tables);
    EXPECT_TRUE(d.has_value());
    if (!d) break;
    const std::vector<Move> legal = rules::LegalMoves(p);
    EXPECT_NE(std::find(legal.begin(), legal.end(), *d), legal.end());
    // The bubble to select makes the move.
    EXPECT_TRUE(d->HasSource());
    EXPECT_EQ(p.Owner(d->from), p.ToMove());
    EXPECT_EQ(p.Shape().Distance(d->from, d->to), d->IsClone() ? 1 : 2);
    p.Play(*d);
    moves.push_back(*d);
  }
  EXPECT_TRUE(p.IsOver());
  return moves;
}

TEST(EasyLevel, ReplaysTheSameGameFromTheSameSeed) {
  for (std::uint32_t seed : {1u, 77u, 4000u}) {
    const std::vector<Move> game = EasyGame(7, 7, seed);
    EXPECT_EQ(EasyGame(7, 7, seed), game);
    EXPECT_NE(EasyGame(7, 7, seed + 1), game);
  }
  EXPECT_EQ(EasyGame(19, 12, 9), EasyGame(19, 12, 9));
}

TEST(EasyLevel, PrefersClones) {
  const std::atomic<bool> stop{false};
  computer::SearchTables tables;
  platform::RandomGenerator rng(11);
  std::mt19937 positions(12);
  int choices = 0, clones = 0;
  while (choices < 3000) {
    const Position p = test_positions::RandomPosition(9, 9, 0.3, rules::Player(choices % 2), positions);
    if (p.CloneTargets().None() || p.IsOver()) continue;
    const auto d = computer::ChooseMove(Level::Easy, p, computer::DefaultLimits(Level::Easy), stop, rng, tables);
    ASSERT_TRUE(d.has_value());
    ++choices;
    if (d->IsClone()) ++clones;
  }
  // Two moves in three are clones by choice; the greedy third mostly clones too.
  EXPECT_GT(clones, 2 * choices / 3);
}

}  // namespace
