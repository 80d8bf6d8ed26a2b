// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The computer's judgement of a game, move by move: the best move of each position and what
// it is worth, what the move played is worth, and the bubbles lost by playing it instead.
// Every position is searched to the same fixed depths, so that a game gets the same review on
// any machine and under any load; the time limit is only a net for a position whose depth
// takes far longer than usual.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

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

// One position judged. A search that ends on the moves of one side leans towards that side,
// so the values of a single depth swing from one position to the next; each value here is the
// mean of two neighbouring depths, whose leaves are one of each.
struct PositionJudgement {
  rules::Move best;       // the best move found at the settings' depth; none in a game over
  int value = 0;          // for the player to move: the settings' depth and the one below it
  int valueOneLess = 0;   // the same a ply less deep, as the search weighs a move leading here
};

// A value for `side` turned to Blue's side.
constexpr int ForBlue(int value, rules::Player side) { return side == rules::kBlue ? value : -value; }

// `pos` searched with `table`; meaningless when `stop` was set meanwhile.
PositionJudgement JudgePosition(const rules::Position& pos, const ReviewSettings& settings,
                                const std::atomic<bool>& stop, TranspositionTable& table);
// The legal move `played` from `before`, with the judgements of `before` and of the position
// it leads to.
MoveJudgement JudgeMove(const rules::Position& before, rules::Move played, const PositionJudgement& judgedBefore,
                        const PositionJudgement& judgedAfter);
// The same, the two positions judged here.
MoveJudgement JudgeMove(const rules::Position& before, rules::Move played, const ReviewSettings& settings,
                        const std::atomic<bool>& stop, TranspositionTable& table);
// What `pos` is worth for its player to move.
int PositionValue(const rules::Position& pos, const ReviewSettings& settings, const std::atomic<bool>& stop,
                  TranspositionTable& table);

// Called with each move's judgement, in order, then with none for the last position; with
// the value of the position before the move (or of the last one) from Blue's side.
using GameJudged = std::function<void(std::size_t index, const std::optional<MoveJudgement>& judgement, int blueValue)>;
// Judges the legal `moves` played from `start`, each position once, a move as soon as the
// position it leads to is judged. Returns early, with nothing more reported, once `stop` is set.
void JudgeGame(const rules::Position& start, const std::vector<rules::Move>& moves, const ReviewSettings& settings,
               const std::atomic<bool>& stop, TranspositionTable& table, const GameJudged& judged);

}  // namespace computer
