// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/levels.h"

#include <algorithm>
#include <array>
#include <vector>

#include "computer/greedy_player.h"
#include "computer/search.h"

namespace computer {

namespace {

// In the order of Level's enumerators: LevelName indexes by the enum's value, and LevelNamed turns
// the index back into a Level.
constexpr std::array<std::string_view, 4> kNames{"easy", "normal", "hard", "expert"};

// Easy: now and then the greedy player's move, otherwise any clone, or any jump when there
// is no clone.
std::optional<rules::Move> EasyChoice(const rules::Position& pos, platform::RandomGenerator& rng) {
  // If the greedy player finds no move, Easy falls through to its random pool, which is then empty
  // too and gives nothing.
  if (rng.Random(3) == 0)
    if (auto greedy = GreedyChoice(pos, rng)) return greedy;
  std::vector<rules::Move> moves = rules::LegalMoves(pos);
  if (moves.empty()) return std::nullopt;
  std::vector<rules::Move> clones;
  for (rules::Move m : moves)
    if (m.IsClone()) clones.push_back(m);
  // Clones only while there is one; jumps only when no clone exists.
  const std::vector<rules::Move>& pool = clones.empty() ? moves : clones;
  return rules::WithSource(pos, pool[std::size_t(rng.Random(int(pool.size())))]);
}

}  // namespace

SearchSettings SearchSettingsFor(Level level, const SearchLimits& limits) {
  SearchSettings s;
  s.budget = limits.budget;
  s.startedAt = limits.startedAt;
  s.weights = limits.weights;
  // Hard looks four moves ahead at most, which it mostly reaches well within its budget;
  // Expert as deep as its budget allows.
  s.maxDepth = level == Level::Hard ? kHardDepth : s.maxDepth;
  // 32 MiB of table for Expert, 4 MiB for Hard.
  s.tableBytes = level == Level::Expert ? std::size_t{32} << 20 : std::size_t{4} << 20;
  s.pruneLateJumps = level == Level::Expert;
  s.reduceLateRootMoves = level == Level::Expert;
  return s;
}

std::string_view LevelName(Level level) { return kNames[std::size_t(level)]; }

std::optional<Level> LevelNamed(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return Level(i);
  return std::nullopt;
}

// One second per move: Hard gets 200 ms and Expert 1000 ms.
SearchLimits DefaultLimits(Level level) { return LimitsForMoveTime(level, std::chrono::seconds(1)); }

SearchLimits LimitsForMoveTime(Level level, std::chrono::milliseconds moveTime) {
  switch (level) {
    case Level::Easy:
    case Level::Normal: break;
    // Integer division of the duration: 3 ms gives 0 ms, which is raised to 1 ms.
    case Level::Hard: return {std::max(moveTime / 5, std::chrono::milliseconds(1))};
    case Level::Expert: return {moveTime};
  }
  // Easy and Normal get a zero budget, which is never used because they do not search.
  return {std::chrono::milliseconds(0)};
}

std::optional<rules::Move> ChooseMove(Level level, const rules::Position& pos, const SearchLimits& limits,
                                      const std::atomic<bool>& stop, platform::RandomGenerator& rng,
                                      SearchTables& tables, SearchResult* searched) {
  // Easy and Normal return without touching `tables` or `searched`.
  switch (level) {
    case Level::Easy: return EasyChoice(pos, rng);
    case Level::Normal: return GreedyChoice(pos, rng);
    case Level::Hard:
    case Level::Expert: break;
  }
  const SearchSettings settings = SearchSettingsFor(level, limits);
  const SearchResult r = SearchBestMove(pos, settings, stop, tables.Sized(settings.tableBytes));
  // Filled in even when the search found no move.
  if (searched) *searched = r;
  if (!r.hasMove) return std::nullopt;
  return rules::WithSource(pos, r.best);
}

}  // namespace computer
