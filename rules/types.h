// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The types every part of the program shares: the two players and a cell of the board.
#include <cstdint>

namespace rules {

using Player = std::uint8_t;  // 0 Blue, 1 Green
constexpr Player kBlue = 0;
constexpr Player kGreen = 1;
constexpr std::uint8_t kNoOwner = 2;  // an empty cell, or one off the board

constexpr Player Opponent(Player p) { return p == kBlue ? kGreen : kBlue; }

// Column X from 0 at the left, row Y from 0 at the top.
struct Cell {
  int X = 0;
  int Y = 0;
  bool operator==(const Cell&) const = default;
};

}  // namespace rules
