// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The transposition table of one search: what an earlier visit of a position found, by the
// position's Zobrist key. Each bucket keeps the deepest result seen and the latest one.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "rules/position.h"

namespace computer {

enum class Bound : std::uint8_t { None, Exact, Lower, Upper };

// All bytes zero is an empty entry.
struct TableEntry {
  std::uint64_t key;
  std::int32_t score;
  rules::Move move;
  std::int8_t depth;
  Bound bound;
};

class TranspositionTable {
 public:
  // An empty table of about `bytes` bytes (a power of two of buckets).
  explicit TranspositionTable(std::size_t bytes);
  // An empty table of about `bytes` bytes for a search on the calling thread: made at the
  // thread's first search with this size and kept for its later ones, emptied each time. A new
  // table for every search cost the system a page fault for each of its pages and an unmapping
  // afterwards, a fifth of Expert's time in a game of moves at 200 ms.
  static TranspositionTable& ForThisThread(std::size_t bytes);
  // The entry for the key, or null.
  const TableEntry* Probe(std::uint64_t key) const;
  void Store(std::uint64_t key, int depth, int score, Bound bound, rules::Move move);

 private:
  struct Bucket {
    TableEntry deepest, latest;
  };
  struct Free {
    void operator()(Bucket* b) const { std::free(b); }
  };
  void Clear();

  std::size_t bytes_;  // as asked for
  std::size_t size_;
  std::unique_ptr<Bucket[], Free> buckets_;
};

}  // namespace computer
