// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/greedy_player.h"

#include <vector>

namespace computer {

namespace {

struct Candidate {
  int target = -1;  // no target recorded
  int gain = 0;
  int from = 0;
};

// The best empty cell in reach of the bubble in `from`, cells taken column by column.
Candidate BestTarget(const rules::Position& pos, int from, platform::RandomGenerator& rng) {
  const rules::BoardShape& s = pos.Shape();
  const int fx = s.X(from), fy = s.Y(from);
  const rules::Bits256 empty = pos.EmptyCells();
  Candidate c{-1, 0, from};
  int best = 0;
  for (int x = fx - 2; x <= fx + 2; ++x)
    for (int y = fy - 2; y <= fy + 2; ++y) {
      if (!s.OnBoard(x, y) || !empty.Test(s.CellAt(x, y))) continue;
      const int to = s.CellAt(x, y);
      const int value = pos.Gain(to) + (s.Distance(from, to) == 1 ? 1 : 0);
      if (value == best && platform::TossCoin(rng)) {
        c.target = to;
        c.gain = value;
      }
      if (value > best) {
        best = value;
        c.target = to;
        c.gain = value;
      }
    }
  return c;
}

}  // namespace

std::optional<rules::Move> GreedyChoice(const rules::Position& pos, platform::RandomGenerator& rng) {
  const rules::BoardShape& s = pos.Shape();
  const rules::Bits256& mine = pos.Bubbles(pos.ToMove());
  std::optional<Candidate> chosen;
  int best = 0;
  // Each bubble's best target first, all of them, then the choice among them: the draws
  // come in that order.
  std::vector<Candidate> candidates;
  for (int x = 0; x < s.Columns(); ++x)
    for (int y = 0; y < s.Rows(); ++y)
      if (mine.Test(s.CellAt(x, y))) candidates.push_back(BestTarget(pos, s.CellAt(x, y), rng));
  for (const Candidate& c : candidates) {
    if (c.target < 0) continue;
    if (c.gain == best && platform::TossCoin(rng)) chosen = c;
    if (c.gain > best) {
      best = c.gain;
      chosen = c;
    }
  }
  if (!chosen) return std::nullopt;
  return s.MoveBetween(chosen->from, chosen->target);
}

}  // namespace computer
