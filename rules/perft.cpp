// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/perft.h"

namespace rules {

std::uint64_t Perft(const Position& pos, int depth) {
  if (depth <= 0) return 1;
  // Every position is made, the last ones too, so the count measures making moves.
  std::uint64_t n = 0;
  ForEachMove(pos, [&](Move m) {
    Position next = pos;
    next.Play(m);
    n += Perft(next, depth - 1);
  });
  return n;
}

}  // namespace rules
