// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Emptying the table between searches: an entry of an earlier search is never read and never
// keeps a new one out, through every wrap of the search numbers.
#include <gtest/gtest.h>

#include "computer/transposition_table.h"

namespace {

using computer::Bound;
using computer::TranspositionTable;

TEST(TranspositionTable, EntriesOfEarlierSearchesAreEmptyThroughEveryWrapOfTheNumbers) {
  TranspositionTable table(1 << 12);
  // Three positions of one bucket.
  const std::uint64_t first = 0x9E3779B97F4A7C15u, second = first + (std::uint64_t{1} << 40),
                      deep = first + (std::uint64_t{1} << 41);
  for (int search = 0; search < 200; ++search) {
    SCOPED_TRACE(search);
    for (const std::uint64_t key : {first, second, deep}) ASSERT_EQ(table.Probe(key), nullptr);
    // The deep entry left by the search before is no longer there to keep these two out.
    table.Store(first, 2, search, Bound::Lower, rules::Move::Clone(7));
    table.Store(second, 1, -search, Bound::Upper, rules::Move::Jump(3, 5));
    const computer::TableEntry* a = table.Probe(first);
    const computer::TableEntry* b = table.Probe(second);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->depth, 2);
    EXPECT_EQ(a->score, search);
    EXPECT_EQ(a->Kind(), Bound::Lower);
    EXPECT_EQ(b->score, -search);
    EXPECT_EQ(b->Kind(), Bound::Upper);
    table.Store(deep, 9, 0, Bound::Exact, rules::Move::Clone(1));
    table.Clear();
  }
}

}  // namespace
