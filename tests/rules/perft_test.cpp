// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Move generation against a plain generator written for this test: a grid of owners, every
// pair of cells looked at, nothing shared with the rules core but the rules themselves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <vector>

#include "rules/perft.h"
#include "rules/position.h"
#include "tests/support/position_setup.h"

namespace {

struct Grid {
  int columns, rows;
  std::vector<int> owner;  // per cell x + y × columns: -1 empty, 0 Blue, 1 Green
  int toMove;
};

Grid GridOf(const rules::Position& p) {
  Grid g{p.Shape().Columns(), p.Shape().Rows(), {}, p.ToMove()};
  for (int cell = 0; cell < p.Shape().Cells(); ++cell)
    g.owner.push_back(p.Owner(cell) == rules::kNoOwner ? -1 : int(p.Owner(cell)));
  return g;
}

int Distance(const Grid& g, int a, int b) {
  return std::max(std::abs(a % g.columns - b % g.columns), std::abs(a / g.columns - b / g.columns));
}

// The children of a position: one per clone target, one per jump (bubble and target).
std::vector<Grid> Children(const Grid& g) {
  const int cells = g.columns * g.rows;
  std::set<int> cloneTargets;
  std::vector<std::pair<int, int>> jumps;
  for (int from = 0; from < cells; ++from) {
    if (g.owner[std::size_t(from)] != g.toMove) continue;
    for (int to = 0; to < cells; ++to) {
      if (g.owner[std::size_t(to)] != -1) continue;
      if (Distance(g, from, to) == 1) cloneTargets.insert(to);
      if (Distance(g, from, to) == 2) jumps.push_back({from, to});
    }
  }
  auto play = [&](int from, int to) {
    Grid next = g;
    if (from >= 0) next.owner[std::size_t(from)] = -1;
    next.owner[std::size_t(to)] = g.toMove;
    for (int c = 0; c < cells; ++c)
      if (Distance(g, c, to) == 1 && next.owner[std::size_t(c)] == 1 - g.toMove) next.owner[std::size_t(c)] = g.toMove;
    next.toMove = 1 - g.toMove;
    return next;
  };
  std::vector<Grid> children;
  for (int to : cloneTargets) children.push_back(play(-1, to));
  for (auto [from, to] : jumps) children.push_back(play(from, to));
  return children;
}

std::uint64_t ReferencePerft(const Grid& g, int depth) {
  if (depth == 0) return 1;
  std::uint64_t n = 0;
  for (const Grid& child : Children(g)) n += ReferencePerft(child, depth - 1);
  return n;
}

TEST(Perft, CountsFromTheStartAgreeWithAPlainGenerator) {
  const rules::Position start = rules::Position::Start(7, 7);
  for (int depth = 1; depth <= 4; ++depth) {
    SCOPED_TRACE(depth);
    EXPECT_EQ(rules::Perft(start, depth), ReferencePerft(GridOf(start), depth));
  }
  // A clone to a cell is one move whichever bubble makes it; the start's corners share none.
  EXPECT_EQ(rules::Perft(start, 1), 2u * (3 + 5));
}

TEST(Perft, CountsFromRandomPositionsOfEverySizeAgreeWithAPlainGenerator) {
  std::mt19937 rng(42);
  for (int trial = 0; trial < 60; ++trial) {
    const int columns = std::uniform_int_distribution<int>(3, 19)(rng);
    const int rows = std::uniform_int_distribution<int>(3, 12)(rng);
    const double fill = std::uniform_real_distribution<double>(0.02, 0.98)(rng);
    const rules::Position p = test_positions::RandomPosition(columns, rows, fill, rules::Player(trial % 2), rng);
    SCOPED_TRACE(::testing::Message() << columns << " x " << rows << ", fill " << fill);
    const int depth = columns * rows > 50 ? 2 : 3;
    EXPECT_EQ(rules::Perft(p, depth), ReferencePerft(GridOf(p), depth));
  }
}

}  // namespace
