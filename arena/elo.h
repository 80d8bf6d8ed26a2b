// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The result line of a match: the score and the Elo difference it suggests, with the 95 %
// interval of that difference.
#include <string>

namespace arena {

struct EloEstimate {
  double score;   // A's share of the points, 0 … 1
  double elo;     // A's advantage
  double margin;  // half the width of the 95 % interval
};

// From A's wins, draws and losses (at least one game). A score of 100 % or 0 % has no
// finite Elo: it is taken as half a game short of it, for the difference and its interval.
EloEstimate Estimate(int wins, int draws, int losses);

// "A vs B: W wins, D draws, L losses, score P %, Elo E +/- M".
std::string ResultLine(const std::string& a, const std::string& b, int wins, int draws, int losses);

}  // namespace arena
