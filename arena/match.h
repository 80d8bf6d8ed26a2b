// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A match between two players: pairs of games from random openings, one with each colour,
// played on as many threads as asked. Each thread has a player of each side for all its
// games (one engine process each); an engine that fails loses that game by forfeit.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "arena/arena_player.h"
#include "arena/think_times.h"
#include "rules/position.h"

namespace arena {

struct MatchSettings {
  PlayerSpec a, b;
  int games = 0;  // even: each opening is played twice
  int columns = 7, rows = 7;
  std::uint32_t seed = 1;
  int jobs = 1;
  int moveMs = 0;  // --move-ms, 0 when not given
  // When set, the levels start every game's draws from it (as kb-engine --seed does), instead
  // of from a seed of their own for each game and side.
  std::optional<std::uint32_t> levelSeed;
  // When set, every game is written into this folder as a record file, game-0001.kbrec for
  // the first game of the match and so on.
  std::string recordsFolder;
};

struct MatchResult {
  int wins = 0, draws = 0, losses = 0;  // for A
  int adjudicated = 0;                  // games ended by the move limit
  int forfeitsA = 0, forfeitsB = 0;     // games lost by an engine's failure
  ThinkTimes a, b;
};

constexpr int kOpeningMoves = 4;
constexpr int kOpeningTries = 100;
// The most moves of a game, counting the opening: then the counts decide as at the end.
int MoveLimit(int columns, int rows);

// Opening `index` of a match: kOpeningMoves random moves from the start, drawn from the
// match's seed and the index alone, and drawn again (up to kOpeningTries times in all) until
// both sides have as many bubbles and the side to move cannot turn one at once.
rules::Position Opening(int columns, int rows, std::uint32_t seed, int index);

// Plays the match, telling each finished game on `progress`, and each forfeit with its reason.
MatchResult RunMatch(const MatchSettings& settings, std::ostream& progress);

}  // namespace arena
