// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/evaluation.h"

#include <algorithm>

namespace computer {

int BestGain(const rules::Position& pos) {
  const rules::BoardShape& s = pos.Shape();
  const rules::Bits256& mine = pos.Bubbles(pos.ToMove());
  const rules::Bits256& theirs = pos.Bubbles(rules::Opponent(pos.ToMove()));
  const rules::Bits256 empty = pos.EmptyCells();
  // Only cells next to the opponent turn anything.
  const rules::Bits256 clones = s.Grow1(mine) & empty;
  int best = clones.Any() ? 1 : 0;
  (s.Grow1(theirs) & s.Grow2(mine) & empty).ForEach([&](int to) {
    best = std::max(best, (s.Near(to) & theirs).Count() + (clones.Test(to) ? 1 : 0));
  });
  return best;
}

int Evaluate(const rules::Position& pos, const EvalWeights& w) {
  const rules::BoardShape& s = pos.Shape();
  const rules::Player me = pos.ToMove(), them = rules::Opponent(me);
  const rules::Bits256& mine = pos.Bubbles(me);
  const rules::Bits256& theirs = pos.Bubbles(them);
  int score = w.bubble * (mine.Count() - theirs.Count());
  if (w.exposed != 0) {
    // A bubble beside a cell the opponent can move to may be turned by that move.
    const rules::Bits256 empty = pos.EmptyCells();
    const rules::Bits256 myReach = s.Grow2(mine) & empty, theirReach = s.Grow2(theirs) & empty;
    score -= w.exposed * ((s.Grow1(theirReach) & mine).Count() - (s.Grow1(myReach) & theirs).Count());
  }
  // The mover is about to win bubbles; the opponent only after that.
  if (w.bestGain != 0) score += w.bestGain * BestGain(pos);
  return score;
}

}  // namespace computer
