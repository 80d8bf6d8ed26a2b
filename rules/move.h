// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A move, the one type every part of the program passes moves in: the rules core, the search,
// the levels, the engine protocol, the board and the windows.
#include <cstdint>

namespace rules {

// A move to cell `to` (cells numbered as a BoardShape numbers them). A jump names the bubble
// that leaves its cell. A clone is one move whichever neighbouring bubble of the mover makes
// it: the rules core and the search write it with no source, while a player that shows which
// bubble it selects (a level's answer, an engine's bestmove, a person's clicks) names that
// bubble in `from`.
struct Move {
  static constexpr std::uint8_t kAnySource = 0xFF;  // a clone by any neighbouring bubble
  std::uint8_t from = kAnySource;
  std::uint8_t to = 0;
  bool jump = false;

  static constexpr Move Clone(int to, int by = kAnySource) { return {std::uint8_t(by), std::uint8_t(to), false}; }
  static constexpr Move Jump(int from, int to) { return {std::uint8_t(from), std::uint8_t(to), true}; }

  constexpr bool IsClone() const { return !jump; }
  // Whether the bubble that makes the move is named: always for a jump.
  constexpr bool HasSource() const { return from != kAnySource; }
  // The move as the rules core writes it: a clone without its source.
  constexpr Move Canonical() const { return jump ? *this : Clone(to); }

  // The same move: the same target and kind, and for a jump the same bubble. Which bubble
  // makes a clone does not change the position it leads to.
  friend constexpr bool operator==(Move a, Move b) {
    return a.to == b.to && a.jump == b.jump && (!a.jump || a.from == b.from);
  }
};

}  // namespace rules
