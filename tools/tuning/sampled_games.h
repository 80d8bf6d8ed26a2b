// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Positions from games of the search against itself at a fixed depth, from the arena's random
// openings, each labelled by how its game ended for the player to move there.
#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "rules/position.h"

namespace tuning {

struct Sample {
  int game;  // which game it comes from: a game's positions are all trained on or all held out
  rules::Position position;
  double label;  // for the player to move: 1 won, 0.5 drawn, 0 lost
};

struct PlaySettings {
  std::uint32_t seed = 1;
  int games = 0;
  std::vector<std::pair<int, int>> sizes;  // columns and rows, taken in turn by the games
  int depth = 3;
  double share = 0.2;  // the chance of each position after the opening to be taken
};

// The label of a position in a game that ended in `outcome`.
double Label(rules::Player toMove, rules::Outcome outcome);

// The sampled positions of the games, game by game; each finished game is told on `progress`.
// The same settings give the same samples.
std::vector<Sample> PlaySamples(const PlaySettings& settings, std::ostream& progress);

}  // namespace tuning
