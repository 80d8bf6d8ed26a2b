// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena/elo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace arena {

namespace {
double EloOf(double score) { return -400.0 * std::log10(1.0 / score - 1.0); }
}  // namespace

EloEstimate Estimate(int wins, int draws, int losses) {
  const double n = wins + draws + losses;
  const double score = (wins + 0.5 * draws) / n;
  const double lowest = 0.5 / n, highest = 1.0 - 0.5 / n;
  const double clamped = std::clamp(score, lowest, highest);
  // The spread of one game's points about the mean; when every game ended alike, that of the
  // clamped score.
  double variance = (wins * std::pow(1.0 - score, 2) + draws * std::pow(0.5 - score, 2) + losses * std::pow(score, 2)) / n;
  if (variance == 0) variance = clamped * (1.0 - clamped);
  const double halfWidth = 1.959964 * std::sqrt(variance / n);
  const double low = std::clamp(clamped - halfWidth, lowest, highest);
  const double high = std::clamp(clamped + halfWidth, lowest, highest);
  return {score, EloOf(clamped), (EloOf(high) - EloOf(low)) / 2.0};
}

std::string ResultLine(const std::string& a, const std::string& b, int wins, int draws, int losses) {
  const EloEstimate e = Estimate(wins, draws, losses);
  char tail[96];
  std::snprintf(tail, sizeof tail, "score %.1f %%, Elo %ld +/- %ld", 100.0 * e.score, std::lround(e.elo), std::lround(e.margin));
  return a + " vs " + b + ": " + std::to_string(wins) + " wins, " + std::to_string(draws) + " draws, " +
         std::to_string(losses) + " losses, " + tail;
}

}  // namespace arena
