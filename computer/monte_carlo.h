// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A player of another kind than the searching levels, so that a change to them can be
// measured against more than their own habits: Monte Carlo tree search (UCT). It grows a
// tree of the moves from the position, each round going down by the upper confidence bound
// of the moves' results, and judges a new leaf by a short playout of a cheap greedy policy
// with coins in it, scored by the bubble count alone. It has no transposition table, no
// alpha-beta and none of the levels' evaluation terms.
//
// Moves of a position are tried in the order of what they win at once (progressive
// widening): a position's first visits go to its few likeliest moves, and more of them are
// let in as its visits grow. On a crowded 19 × 12 board, with hundreds of moves a position,
// this is what lets a few thousand rounds see more than one move ahead.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "rules/position.h"

namespace computer {

struct MonteCarloSettings {
  // The search has answered by then (less the margin of computer::AnswerMargin), from
  // startedAt, or from the call when unset.
  std::chrono::milliseconds budget{1000};
  std::optional<std::chrono::steady_clock::time_point> startedAt;
  // The most rounds (one playout each); a search given rounds rather than time plays the
  // same for the same seed on any machine.
  std::uint64_t maxRounds = std::numeric_limits<std::uint64_t>::max();
  std::uint32_t seed = 1;
  // The playout policy's moves after the tree's leaf, and one more when that leaves the
  // opponent of the searching player to move: every playout is scored with the same player
  // to move, so that the move that is about to win bubbles does not favour one side's
  // leaves over the other's. Short playouts played better against Expert than long ones
  // (docs/COMPUTER.md): a greedy game soon drifts from what either player would play, and
  // its swings drown what the position is worth.
  int playoutMoves = 4;
  // How many bubbles ahead make a playout's end worth about three quarters of a win.
  double bubbleScale = 3.0;
  // One playout move in this many is a clone anywhere rather than the greedy move (none at 0).
  int randomOneIn = 8;
  // The weight of the upper confidence bound's exploring term; results lie from 0 to 1.
  double exploration = 0.3;
};

struct MonteCarloResult {
  bool hasMove = false;  // false when the player to move has no move
  rules::Move best;      // as the rules core writes it: a clone without its source
  std::uint64_t rounds = 0;
  std::uint32_t bestVisits = 0;
  double bestValue = 0;  // the best move's mean result for the player to move, 0 to 1
};

// The tree's nodes and moves, kept from one search to the next so that their memory is not
// asked of the system at every move.
class MonteCarloTree {
 public:
  MonteCarloTree();
  ~MonteCarloTree();
  MonteCarloTree(const MonteCarloTree&) = delete;
  MonteCarloTree& operator=(const MonteCarloTree&) = delete;

  struct Storage;
  Storage& Kept() { return *storage_; }

 private:
  std::unique_ptr<Storage> storage_;
};

// Searches until the budget (less the answer's margin) is spent, the rounds are played, or
// `stop` is set. Whenever the position has a move, the result holds a legal one, even when
// stopped before the first round.
MonteCarloResult MonteCarloBestMove(const rules::Position& pos, const MonteCarloSettings& settings,
                                    const std::atomic<bool>& stop, MonteCarloTree& tree);

}  // namespace computer
