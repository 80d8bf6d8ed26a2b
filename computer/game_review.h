// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The computer's judgement of a game, move by move: the best move of each position and what
// it is worth, what the move played is worth, and the bubbles lost by playing it instead.
// Every position is searched to the same fixed depth, so that a game gets the same review on
// any machine and under any load; the time limit is only a net for a position whose depth
// takes far longer than usual.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>

#include "computer/search.h"
#include "computer/transposition_table.h"
#include "rules/position.h"

namespace computer {

struct ReviewSettings {
  int depth = 4;                                    // plies searched from each position
  std::chrono::milliseconds timeNet{20'000};        // the most one search may take
  std::size_t tableBytes = std::size_t{32} << 20;  // as Expert's
  EvalWeights weights;
};

// A move that loses this much (hundredths of a bubble) against the best one is marked as bad.
constexpr int kBadMoveLoss = 200;

// Values are in hundredths of a bubble. A game the search sees decided is worth the whole
// board: every cell, won or lost.
struct MoveJudgement {
  rules::Player mover = rules::kBlue;
  rules::Move played;  // as the rules core writes it: a clone without its source
  int turned = 0;      // the opponent's bubbles it turned
  rules::Move best;    // the best move found; equal to `played` when that was it
  int bestValue = 0;   // for the mover
  int playedValue = 0;
  int Loss() const { return std::max(0, bestValue - playedValue); }
  bool Bad() const { return Loss() >= kBadMoveLoss; }
};

// A value for `side` turned to Blue's side.
constexpr int ForBlue(int value, rules::Player side) { return side == rules::kBlue ? value : -value; }

// The judgement of a legal move `played` in `before`, searched with `table`. Meaningless
// when `stop` was set meanwhile.
MoveJudgement JudgeMove(const rules::Position& before, rules::Move played, const ReviewSettings& settings,
                        const std::atomic<bool>& stop, TranspositionTable& table);
// What `pos` is worth for its player to move, at the settings' depth.
int PositionValue(const rules::Position& pos, const ReviewSettings& settings, const std::atomic<bool>& stop,
                  TranspositionTable& table);

}  // namespace computer
