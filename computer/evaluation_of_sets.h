// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The evaluation over cell sets of either width, for the search, which works in the set type
// that fits its board, and for Evaluate and BestGain on a rules::Position.
#include <algorithm>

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

// The most bubbles one move of the mover gains: those it turns, plus one for a clone. Only
// cells next to the opponent turn anything; the counts of the opponent's bubbles around every
// cell are made at once, and the clones' one added as one more neighbour.
template <class Set>
int BestGainOf(const rules::CellGeometry<Set>& g, const Surroundings<Set>& s) {
  const Set clones = s.mineNear & s.empty;
  rules::NeighbourCounts<Set> gains = g.CountNeighbours(s.theirs);
  gains.Add(clones);
  return std::max(clones.Any() ? 1 : 0, gains.Highest(g.Grow1(s.theirs) & s.mineReach));
}

template <class Set>
int EvaluateOf(const rules::CellGeometry<Set>& g, const Surroundings<Set>& s, const EvalWeights& w) {
  int score = w.bubble * (s.mine.Count() - s.theirs.Count());
  if (w.exposed != 0) {
    // A bubble beside a cell the opponent can move to may be turned by that move.
    const Set theirReach = g.Grow2(s.theirs) & s.empty;
    score -= w.exposed * ((g.Grow1(theirReach) & s.mine).Count() - (g.Grow1(s.mineReach) & s.theirs).Count());
  }
  // The mover is about to win bubbles; the opponent only after that.
  if (w.bestGain != 0) score += w.bestGain * BestGainOf(g, s);
  return score;
}

}  // namespace computer
