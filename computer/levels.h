// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The computer's strength levels behind one call. Easy plays at random with a liking for
// clones and now and then the greediest move; Normal is the greedy player of one move
// ahead; Hard searches four moves ahead, Expert as far as its time allows. The call keeps its
// state to itself and to the tables it is given, and may run on a worker thread (see
// computer::Thinker): it returns when the budget is spent or `stop` is set.
#include <atomic>
#include <chrono>
#include <optional>
#include <string_view>

#include "computer/evaluation.h"
#include "computer/transposition_table.h"
#include "platform/random.h"
#include "rules/position.h"

namespace computer {

enum class Level { Easy, Normal, Hard, Expert };

// "easy", "normal", "hard", "expert".
std::string_view LevelName(Level level);
std::optional<Level> LevelNamed(std::string_view name);

// How long a searching level thinks, and what it evaluates with.
struct SearchLimits {
  std::chrono::milliseconds budget;  // the most a searching level thinks
  // When the budget began (the question's arrival); the call when unset.
  std::optional<std::chrono::steady_clock::time_point> startedAt = std::nullopt;
  EvalWeights weights = {};  // today's unless told otherwise (kb-engine --weights)
};
// 0.2 s for Hard, 1 s for Expert; the other levels do not search.
SearchLimits DefaultLimits(Level level);
// The limits for a time per move, shared as the default budgets share it: Expert thinks all
// of it, Hard a fifth (at least 1 ms); the other levels do not search.
SearchLimits LimitsForMoveTime(Level level, std::chrono::milliseconds moveTime);

struct SearchSettings;
struct SearchResult;
constexpr int kHardDepth = 4;
// How Hard and Expert search within the limits.
SearchSettings SearchSettingsFor(Level level, const SearchLimits& limits);

// The move of the player to move at the given level, naming the bubble to select for it;
// nothing when it has no move. Draws from `rng` as each level does (Normal exactly as the
// greedy player on the board). A searching level searches with a table of `tables` and tells
// how its search went in `searched` when one is given.
std::optional<rules::Move> ChooseMove(Level level, const rules::Position& pos, const SearchLimits& limits,
                                      const std::atomic<bool>& stop, platform::RandomGenerator& rng,
                                      SearchTables& tables, SearchResult* searched = nullptr);

}  // namespace computer
