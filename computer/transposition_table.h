// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The transposition table of a search: what an earlier visit of a position found, by the
// position's Zobrist key. Each bucket keeps the deepest result seen and the latest one.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "rules/position.h"

namespace computer {

enum class Bound : std::uint8_t { None, Exact, Lower, Upper };

// A move in the two bytes an entry has for it. The search writes moves as the rules core
// does, so a clone never has a source here and 0xFF in `from` marks it.
struct PackedMove {
  std::uint8_t from;
  std::uint8_t to;
  static PackedMove Of(rules::Move m) { return {m.jump ? m.from : rules::Move::kAnySource, m.to}; }
  rules::Move Unpacked() const { return from == rules::Move::kAnySource ? rules::Move::Clone(to) : rules::Move::Jump(from, to); }
};

// An entry counts only in the search that stored it: the table numbers its searches, and an
// entry of another number is as good as empty (all bytes zero is one of those).
struct TableEntry {
  std::uint64_t key;
  std::int32_t score;
  PackedMove move;
  std::int8_t depth;
  std::uint8_t searchAndBound;  // the search's number above the two bits of the Bound

  Bound Kind() const { return Bound(searchAndBound & 3); }
};
// The table's capacity, and with it the positions a fixed-depth search visits, depend on it.
static_assert(sizeof(TableEntry) == 16);

class TranspositionTable {
 public:
  // An empty table of about `bytes` bytes (a power of two of buckets).
  explicit TranspositionTable(std::size_t bytes);
  std::size_t Bytes() const { return bytes_; }
  // Empties every entry for the next search. It begins a new search number, which leaves the
  // entries of the earlier ones behind unread without touching them; only when the numbers
  // run out are all the bytes cleared (a 32 MB table takes a millisecond or more to clear,
  // and the clearing leaves the caches full of zeros). Nothing to do for a table that has had
  // no entry since it was made or last emptied.
  void Clear();
  // The entry for the key, or null.
  const TableEntry* Probe(std::uint64_t key) const;
  // Starts bringing the key's bucket into the cache for a probe soon after: the table is far
  // larger than the caches, and a probe waits for memory otherwise.
  void Prefetch(std::uint64_t key) const { __builtin_prefetch(&buckets_[key & (size_ - 1)]); }
  void Store(std::uint64_t key, int depth, int score, Bound bound, rules::Move move);

 private:
  struct Bucket {
    TableEntry deepest, latest;
  };
  struct Free {
    void operator()(Bucket* b) const { std::free(b); }
  };

  std::size_t bytes_;  // as asked for
  std::size_t size_;
  bool Current(const TableEntry& e) const { return e.searchAndBound >> 2 == search_; }

  static constexpr std::uint8_t kSearches = 64;  // the numbers six bits hold; 0 is never current

  std::unique_ptr<Bucket[], Free> buckets_;
  std::uint8_t search_ = 1;  // the number of the present search
  bool empty_ = true;        // nothing stored since it was made or emptied
};

// The tables of one thinker, one of each size its searches ask for: made at the first search
// of that size and kept for the later ones, each of which empties it first. A new table for
// every search cost the system a page fault for each of its pages and an unmapping
// afterwards, a fifth of Expert's time in a game of moves at 200 ms.
class SearchTables {
 public:
  TranspositionTable& Sized(std::size_t bytes);

 private:
  std::vector<std::unique_ptr<TranspositionTable>> tables_;
};

}  // namespace computer
