// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The transposition table of one search: what an earlier visit of a position found, by the
// position's Zobrist key. Each bucket keeps the deepest result seen and the latest one.
#include <cstdint>
#include <vector>

#include "engine/position.h"

namespace engine {

enum class Bound : std::uint8_t { None, Exact, Lower, Upper };

struct TableEntry {
  std::uint64_t key = 0;
  std::int32_t score = 0;
  Move move{};
  std::int8_t depth = -1;
  Bound bound = Bound::None;
};

class TranspositionTable {
 public:
  // A table of about `bytes` bytes (a power of two of buckets).
  explicit TranspositionTable(std::size_t bytes);
  // The entry for the key, or null.
  const TableEntry* Probe(std::uint64_t key) const;
  void Store(std::uint64_t key, int depth, int score, Bound bound, Move move);

 private:
  struct Bucket {
    TableEntry deepest, latest;
  };
  std::vector<Bucket> buckets_;
  std::uint64_t mask_;
};

}  // namespace engine
