// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/transposition_table.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

namespace computer {

TranspositionTable::TranspositionTable(std::size_t bytes)
    : bytes_(bytes),
      size_(std::bit_floor(std::max<std::size_t>(bytes / sizeof(Bucket), 1))),
      buckets_(static_cast<Bucket*>(std::calloc(size_, sizeof(Bucket)))) {
  if (!buckets_) throw std::bad_alloc();
}

TranspositionTable& SearchTables::Sized(std::size_t bytes) {
  for (const auto& table : tables_)
    if (table->Bytes() == bytes) return *table;
  return *tables_.emplace_back(std::make_unique<TranspositionTable>(bytes));
}

void TranspositionTable::Clear() {
  if (empty_) return;
  if (++search_ == kSearches) {
    std::memset(static_cast<void*>(buckets_.get()), 0, size_ * sizeof(Bucket));
    search_ = 1;
  }
  empty_ = true;
}

const TableEntry* TranspositionTable::Probe(std::uint64_t key) const {
  const Bucket& b = buckets_[key & (size_ - 1)];
  if (b.deepest.key == key && Current(b.deepest)) return &b.deepest;
  if (b.latest.key == key && Current(b.latest)) return &b.latest;
  return nullptr;
}

void TranspositionTable::Store(std::uint64_t key, int depth, int score, Bound bound, rules::Move move) {
  empty_ = false;
  Bucket& b = buckets_[key & (size_ - 1)];
  const TableEntry entry{key, std::int32_t(score), PackedMove::Of(move), std::int8_t(depth),
                         std::uint8_t(search_ << 2 | std::uint8_t(bound))};
  // An entry of an earlier search is empty: whatever its depth, the new one takes its place.
  // (The latest entry is then of an earlier search too, since every store of this one lands
  // in the deepest place when that is empty.)
  if (!Current(b.deepest) || b.deepest.key == key || depth >= b.deepest.depth) {
    // The deeper result moves into the place of the latest one unless it is the same position.
    if (b.deepest.key != key) b.latest = b.deepest;
    b.deepest = entry;
  } else {
    b.latest = entry;
  }
}

}  // namespace computer
