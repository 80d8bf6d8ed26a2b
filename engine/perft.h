#pragma once
// Counting move sequences: a check of move generation against other generators and a
// measure of its speed.
#include <cstdint>

#include "engine/position.h"

namespace engine {

// The number of sequences of `depth` moves from the position; a game that ends earlier
// contributes none.
std::uint64_t Perft(const Position& pos, int depth);

}  // namespace engine
