// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The evaluation's best gain, worked out for all cells at once, against trying every move.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "computer/evaluation.h"
#include "tests/support/position_setup.h"

namespace {

TEST(Evaluation, BestGainIsTheMostThatAnyMoveGains) {
  std::mt19937 rng(29);
  for (const auto& [columns, rows] : {std::pair{3, 3}, {5, 4}, {7, 7}, {8, 8}, {13, 9}, {19, 12}}) {
    for (int i = 0; i < 60; ++i) {
      const double fill = 0.1 + 0.8 * double(i % 10) / 9;
      const rules::Position p =
          test_positions::RandomPosition(columns, rows, fill, rules::Player(i % 2), rng, i % 3 == 0 ? 0.2 : 0.5);
      int best = 0;
      for (rules::Move m : rules::LegalMoves(p)) best = std::max(best, p.Gain(m.to) + (m.IsClone() ? 1 : 0));
      ASSERT_EQ(computer::BestGain(p), best) << columns << " x " << rows << ", position " << i;
    }
  }
}

}  // namespace
