#include "engine/perft.h"

namespace engine {

namespace {
// The moves of the player to move, counted without listing them.
std::uint64_t CountMoves(const Position& pos) {
  std::uint64_t n = std::uint64_t(pos.CloneTargets().Count());
  pos.Bubbles(pos.ToMove()).ForEach([&](int from) { n += std::uint64_t(pos.JumpTargets(from).Count()); });
  return n;
}
}  // namespace

std::uint64_t Perft(const Position& pos, int depth) {
  if (depth <= 0) return 1;
  if (depth == 1) return CountMoves(pos);
  std::uint64_t n = 0;
  ForEachMove(pos, [&](Move m) {
    Position next = pos;
    next.Play(m);
    n += Perft(next, depth - 1);
  });
  return n;
}

}  // namespace engine
