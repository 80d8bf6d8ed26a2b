// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Alpha-beta search for the searching levels: principal variation search with iterative
// deepening, a transposition table, moves tried in the order of the table's move, the
// bubbles they win, killer moves and history, late moves searched less deep first, and (for
// Expert) late jumps that win little left out near the leaves and the root's late moves searched
// less deep first too. All its state lives in one call and the table it is given (emptied
// first), so searches with tables of their own may run on several threads at once.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

#include "computer/evaluation.h"
#include "computer/transposition_table.h"
#include "rules/position.h"

namespace computer {

struct SearchSettings {
  std::chrono::milliseconds budget{1000};  // the search has answered by then, from startedAt
  // When the budget began: when the question came (kb-engine: when `go` was read); the call
  // when unset.
  std::optional<std::chrono::steady_clock::time_point> startedAt;
  int maxDepth = 64;
  std::size_t tableBytes = std::size_t{16} << 20;  // the size of table to search with
  EvalWeights weights;
  // Leaves out, near the leaves, the jumps late in the move order that win little (Expert).
  bool pruneLateJumps = false;
  // Searches the root's late moves less deep first, as the other positions' late moves are
  // (Expert): on a large board the root has hundreds of moves, each searched to the depth
  // less one, and most of them only to be refuted.
  bool reduceLateRootMoves = false;
};

struct SearchResult {
  bool hasMove = false;  // false when the player to move has no move
  rules::Move best;      // as the rules core writes it: a clone without its source
  int score = 0;         // for the player to move; beyond kWinScore - 1000 a won game
  int depth = 0;         // the deepest search that was finished
  std::uint64_t nodes = 0;
};

// A won game scores kWinScore less the moves to the end.
constexpr int kWinScore = 1'000'000;
bool IsWinOrLoss(int score);

// How long before the budget's end the search stops, for the answer to reach whoever asked
// (the thread that waits, a controller at the other end of a pipe) on a busy machine: a few
// milliseconds and a tenth of the budget, at most half of it: on a machine whose cores are all
// busy, each of the threads the answer passes (the searcher's, the controller's) may wait
// several milliseconds for a core.
std::chrono::microseconds AnswerMargin(std::chrono::milliseconds budget);

// Searches until the budget (less the margin) is spent, the depth is reached, the game's end is found, or
// `stop` is set (looked at every few dozen positions), with `table` emptied first. Whenever the
// position has a move, the result holds a legal one, even when stopped at once.
SearchResult SearchBestMove(const rules::Position& pos, const SearchSettings& settings, const std::atomic<bool>& stop,
                            TranspositionTable& table);

}  // namespace computer
