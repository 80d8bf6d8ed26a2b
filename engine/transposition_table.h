// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The transposition table of one search: what an earlier visit of a position found, by the
// position's Zobrist key. Each bucket keeps the deepest result seen and the latest one.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/position.h"

namespace engine {

enum class Bound : std::uint8_t { None, Exact, Lower, Upper };

// All bytes zero is an empty entry, so a new table is memory the system hands out zeroed,
// page by page as the search first touches it.
struct TableEntry {
  std::uint64_t key;
  std::int32_t score;
  Move move;
  std::int8_t depth;
  Bound bound;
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
  struct Free {
    void operator()(Bucket* b) const { std::free(b); }
  };
  std::size_t size_;
  std::unique_ptr<Bucket[], Free> buckets_;
};

}  // namespace engine
