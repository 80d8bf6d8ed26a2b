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

// The evaluation's terms, each as it counts for the player to move (see EvalWeights); the
// evaluation is their sum weighted. `theirsAround` is g.CountNeighbours(s.theirs), which two
// of them share.
template <class Set>
int BubbleTerm(const Surroundings<Set>& s) {
  return s.mine.Count() - s.theirs.Count();
}

// A bubble beside a cell the opponent can move to may be turned by that move.
template <class Set>
int ExposedTerm(const rules::CellGeometry<Set>& g, const Surroundings<Set>& s,
                const rules::NeighbourCounts<Set>& theirsAround) {
  const Set theirNear = (s.theirs | theirsAround.Nonzero()) & g.All();
  const Set theirReach = g.Grow1(theirNear) & s.empty;
  return (g.Grow1(s.mineReach) & s.theirs).Count() - (g.Grow1(theirReach) & s.mine).Count();
}

template <class Set>
int SettledTerm(const rules::CellGeometry<Set>& g, const Surroundings<Set>& s) {
  const Set open = g.Grow1(s.empty);
  return s.mine.Without(open).Count() - s.theirs.Without(open).Count();
}

// The board's edge and corners are the cells with fewer than eight neighbours and with three.
template <class Set>
struct Rim {
  Set edge, corners;
  explicit Rim(const rules::CellGeometry<Set>& g) {
    const rules::NeighbourCounts<Set> around = g.CountNeighbours(g.All());
    edge = g.All().Without(around.planes[3]);
    corners = (around.planes[0] & around.planes[1] & g.All()).Without(around.planes[2] | around.planes[3]);
  }
};

template <class Set>
int RimTerm(const Surroundings<Set>& s, const Set& rim) {
  return (s.mine & rim).Count() - (s.theirs & rim).Count();
}

template <class Set>
int MobilityTerm(const rules::CellGeometry<Set>& g, const Surroundings<Set>& s) {
  return (s.mineNear & s.empty).Count() - (g.Grow1(s.theirs) & s.empty).Count();
}

// What the opponent would win at once were it its move, as BestGainOf counts for the mover.
template <class Set>
int ThreatTerm(const rules::CellGeometry<Set>& g, const Surroundings<Set>& s) {
  rules::NeighbourCounts<Set> mineAround = g.CountNeighbours(s.mine);
  mineAround.Add(g.Grow1(s.theirs) & s.empty);
  return -mineAround.Highest(g.Grow2(s.theirs) & s.empty);
}

// With this many empty cells or fewer, the moves left are few and who moves last in each empty
// region starts to tell; before that the term is 0.
constexpr int kParityEmptyCells = 10;

// The empty regions (cells touching at a side or a corner) of an odd number of cells, less
// those of an even number.
template <class Set>
int ParityTerm(const rules::CellGeometry<Set>& g, const Surroundings<Set>& s) {
  if (s.empty.Count() > kParityEmptyCells) return 0;
  int term = 0;
  for (Set left = s.empty; left.Any();) {
    Set region = Set::Single(left.First());
    for (Set grown = g.Grow1(region) & s.empty; grown != region; grown = g.Grow1(region) & s.empty) region = grown;
    term += region.Count() % 2 == 1 ? 1 : -1;
    left = left.Without(region);
  }
  return term;
}

// Terms whose weight is 0 are not counted.
template <class Set>
int EvaluateOf(const rules::CellGeometry<Set>& g, const Surroundings<Set>& s, const EvalWeights& w) {
  int score = w.bubble * BubbleTerm(s);
  const rules::NeighbourCounts<Set> theirsAround = g.CountNeighbours(s.theirs);
  if (w.exposed != 0) score += w.exposed * ExposedTerm(g, s, theirsAround);
  // The mover is about to win bubbles; the opponent only after that.
  if (w.bestGain != 0) score += w.bestGain * BestGainOf(s, theirsAround);
  if (w.settled != 0) score += w.settled * SettledTerm(g, s);
  if (w.edge != 0 || w.corner != 0) {
    const Rim<Set> rim(g);
    score += w.edge * RimTerm(s, rim.edge) + w.corner * RimTerm(s, rim.corners);
  }
  if (w.mobility != 0) score += w.mobility * MobilityTerm(g, s);
  if (w.threat != 0) score += w.threat * ThreatTerm(g, s);
  if (w.parity != 0) score += w.parity * ParityTerm(g, s);
  return score;
}

}  // namespace computer
