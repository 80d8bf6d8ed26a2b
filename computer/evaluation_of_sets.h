// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The evaluation over cell sets of either width, for the search, which works in the set type
// that fits its board, and for Evaluate and BestGain on a rules::Position.

#include "computer/evaluation.h"
#include "rules/cell_geometry.h"

namespace computer {

// The sets around the player to move that both the end of the game and the evaluation look
// at, each made once.
template <class Set>
struct Surroundings {
  Set mine, theirs, empty;
  Set mineNear;   // the mover's bubbles and the cells one step from them
  Set mineReach;  // the empty cells the mover can move to

  Surroundings(const rules::CellGeometry<Set>& g, const Set& m, const Set& t)
      : mine(m), theirs(t), empty(g.All().Without(m | t)), mineNear(g.Grow1(m)), mineReach(g.Grow1(mineNear) & empty) {}
  // The mover has no move: the game is over.
  bool Stuck() const { return mineReach.None(); }
};

// The most bubbles one move of the mover gains: those it turns, plus one for a clone. The
// opponent's bubbles around every cell are counted at once, the clones' one added as one more
// neighbour, and the highest count taken among the cells the mover reaches (a cell next to no
// bubble of the opponent counts 1 for a clone, as any clone does, and 0 for a jump).
template <class Set>
int BestGainOf(const Surroundings<Set>& s, rules::NeighbourCounts<Set> theirsAround) {
  theirsAround.Add(s.mineNear & s.empty);
  return theirsAround.Highest(s.mineReach);
}

template <class Set>
int BestGainOf(const rules::CellGeometry<Set>& g, const Surroundings<Set>& s) {
  return BestGainOf(s, g.CountNeighbours(s.theirs));
}

template <class Set>
int EvaluateOf(const rules::CellGeometry<Set>& g, const Surroundings<Set>& s, const EvalWeights& w) {
  int score = w.bubble * (s.mine.Count() - s.theirs.Count());
  const rules::NeighbourCounts<Set> theirsAround = g.CountNeighbours(s.theirs);
  if (w.exposed != 0) {
    // A bubble beside a cell the opponent can move to may be turned by that move.
    const Set theirNear = (s.theirs | theirsAround.Nonzero()) & g.All();
    const Set theirReach = g.Grow1(theirNear) & s.empty;
    score -= w.exposed * ((g.Grow1(theirReach) & s.mine).Count() - (g.Grow1(s.mineReach) & s.theirs).Count());
  }
  // The mover is about to win bubbles; the opponent only after that.
  if (w.bestGain != 0) score += w.bestGain * BestGainOf(s, theirsAround);
  return score;
}

}  // namespace computer
