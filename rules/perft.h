// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Counting move sequences: a check of move generation against other generators and a
// measure of its speed.
#include <cstdint>

#include "rules/position.h"

namespace rules {

// The number of sequences of `depth` moves from the position; a game that ends earlier
// contributes none.
std::uint64_t Perft(const Position& pos, int depth);

}  // namespace rules
