// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Positions for the tests of the rules core and the levels: random ones, and the animated
// board set up to show one.
#include <array>
#include <random>
#include <string>
#include <vector>

#include "rules/position.h"
#include "tests/support/test_display.h"

namespace test_positions {

// A position of the given size in which each cell is empty, Blue or Green at random, with
// `fill` the share of cells holding a bubble and `blue` the share of those that are Blue.
inline rules::Position RandomPosition(int columns, int rows, double fill, rules::Player toMove, std::mt19937& rng,
                                       double blue = 0.5) {
  rules::Position p = rules::Position::Empty(columns, rows, toMove);
  std::uniform_real_distribution<double> share(0.0, 1.0);
  for (int cell = 0; cell < p.Shape().Cells(); ++cell)
    if (share(rng) < fill) p.Put(cell, rules::Player(share(rng) < blue ? rules::kBlue : rules::kGreen));
  return p;
}

// A position drawn row by row from the top: B Blue, G Green, . empty.
inline rules::Position Drawn(const std::vector<std::string>& rows, rules::Player toMove) {
  rules::Position p = rules::Position::Empty(int(rows[0].size()), int(rows.size()), toMove);
  for (int y = 0; y < int(rows.size()); ++y)
    for (int x = 0; x < int(rows[std::size_t(y)].size()); ++x) {
      const char c = rows[std::size_t(y)][std::size_t(x)];
      if (c != '.') p.Put(p.Shape().CellAt(x, y), c == 'B' ? rules::kBlue : rules::kGreen);
    }
  return p;
}

// The position with Blue and Green exchanged, the player to move too.
inline rules::Position Swapped(const rules::Position& p) {
  rules::Position s = rules::Position::Empty(p.Shape().Columns(), p.Shape().Rows(), rules::Opponent(p.ToMove()));
  for (int cell = 0; cell < p.Shape().Cells(); ++cell) {
    const std::uint8_t owner = p.Owner(cell);
    s.Put(cell, owner == rules::kNoOwner ? owner : rules::Opponent(owner));
  }
  return s;
}

// Sets the test game's board (of the position's size) to the position, every bubble at rest.
inline void ShowOnBoard(testing_display::TestGame& g, const rules::Position& p) {
  std::vector<std::array<int, 3>> cells;
  for (int cell = 0; cell < p.Shape().Cells(); ++cell)
    if (p.Owner(cell) != rules::kNoOwner) cells.push_back({p.Shape().X(cell), p.Shape().Y(cell), p.Owner(cell)});
  g.SetPosition(cells);
  g.SetMover(p.ToMove());
}

}  // namespace test_positions
