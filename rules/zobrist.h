// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Zobrist keys of positions: one fixed random number per cell and owner and one for Green to
// move, combined by exclusive or, so a move changes the key by the keys of the cells it
// changes.
#include <array>
#include <cstdint>

#include "rules/position.h"

namespace rules {

namespace zobrist_detail {
struct Table {
  std::array<std::array<std::uint64_t, Bits256::kBits>, 2> cells;
  std::uint64_t green;
};
// The numbers of a fixed splitmix64 sequence, worked out by the compiler.
constexpr Table MakeTable() {
  Table t{};
  std::uint64_t state = 0x4B616C6D65784275ULL;
  auto next = [&state] {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  };
  for (auto& owner : t.cells)
    for (auto& key : owner) key = next();
  t.green = next();
  return t;
}
inline constexpr Table kTable = MakeTable();
}  // namespace zobrist_detail

struct Zobrist {
  static std::uint64_t Cell(Player owner, int cell) { return zobrist_detail::kTable.cells[owner][std::size_t(cell)]; }
  static std::uint64_t GreenToMove() { return zobrist_detail::kTable.green; }

  static std::uint64_t KeyOf(const Position& pos) {
    std::uint64_t key = pos.ToMove() == kGreen ? GreenToMove() : 0;
    for (Player p : {kBlue, kGreen}) pos.Bubbles(p).ForEach([&](int cell) { key ^= Cell(p, cell); });
    return key;
  }

  // The key after `m` was played from the position with key `before`, `turned` being what
  // Play returned.
  template <class Set>
  static std::uint64_t After(std::uint64_t before, Player mover, Move m, const Set& turned) {
    std::uint64_t key = before ^ GreenToMove() ^ Cell(mover, m.to);
    if (m.jump) key ^= Cell(mover, m.from);
    turned.ForEach([&](int cell) { key ^= Cell(kBlue, cell) ^ Cell(kGreen, cell); });
    return key;
  }
};

}  // namespace rules
