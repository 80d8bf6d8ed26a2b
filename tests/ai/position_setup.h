// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Positions for the tests of the rules core and the levels: random ones, and the animated
// board set up to show one.
#include <array>
#include <random>
#include <vector>

#include "engine/position.h"
#include "tests/support/test_display.h"

namespace ai_testing {

// A position of the given size in which each cell is empty, Blue or Green at random, with
// `fill` the share of cells holding a bubble and `blue` the share of those that are Blue.
inline engine::Position RandomPosition(int columns, int rows, double fill, engine::Player toMove, std::mt19937& rng,
                                       double blue = 0.5) {
  engine::Position p = engine::Position::Empty(columns, rows, toMove);
  std::uniform_real_distribution<double> share(0.0, 1.0);
  for (int cell = 0; cell < p.Shape().Cells(); ++cell)
    if (share(rng) < fill) p.Put(cell, engine::Player(share(rng) < blue ? engine::kBlue : engine::kGreen));
  return p;
}

// The position with Blue and Green exchanged, the player to move too.
inline engine::Position Swapped(const engine::Position& p) {
  engine::Position s = engine::Position::Empty(p.Shape().Columns(), p.Shape().Rows(), engine::Position::Opponent(p.ToMove()));
  for (int cell = 0; cell < p.Shape().Cells(); ++cell) {
    const std::uint8_t owner = p.Owner(cell);
    s.Put(cell, owner == engine::kNoOwner ? owner : engine::Position::Opponent(owner));
  }
  return s;
}

// Sets the test game's board (of the position's size) to the position, every bubble at rest.
inline void ShowOnBoard(testing_display::TestGame& g, const engine::Position& p) {
  std::vector<std::array<int, 3>> cells;
  for (int cell = 0; cell < p.Shape().Cells(); ++cell)
    if (p.Owner(cell) != engine::kNoOwner) cells.push_back({p.Shape().X(cell), p.Shape().Y(cell), p.Owner(cell)});
  g.SetPosition(cells);
  g.SetMover(p.ToMove());
}

}  // namespace ai_testing
