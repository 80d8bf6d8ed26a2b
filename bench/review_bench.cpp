// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The review of a 100-move game, judged as the review window does, on the smallest usual
// board and the largest; the third argument is the deeper of the depths searched from each
// position.
#include <benchmark/benchmark.h>

#include <atomic>
#include <optional>
#include <vector>

#include "computer/game_review.h"
#include "platform/random.h"

namespace {

// A game of `plies` moves chosen at random among all legal moves (jumps are most of them,
// so it fills the board slowly), begun again until one lasts that long.
std::vector<rules::Move> RandomGame(const rules::Position& start, std::size_t plies) {
  platform::RandomGenerator rng(2026);
  for (;;) {
    std::vector<rules::Move> moves;
    rules::Position p = start;
    while (moves.size() < plies && !p.IsOver()) {
      const std::vector<rules::Move> legal = rules::LegalMoves(p);
      moves.push_back(legal[std::size_t(rng.Random(int(legal.size())))]);
      p.Play(moves.back());
    }
    if (moves.size() == plies) return moves;
  }
}

void BM_ReviewOf100Moves(benchmark::State& state) {
  const rules::Position start = rules::Position::Start(int(state.range(0)), int(state.range(1)));
  const std::vector<rules::Move> moves = RandomGame(start, 100);
  computer::ReviewSettings settings;
  settings.depth = int(state.range(2));
  const std::atomic<bool> stop{false};
  computer::TranspositionTable table(settings.tableBytes);
  int bad = 0;
  for (auto _ : state) {
    bad = 0;
    computer::JudgeGame(start, moves, settings, stop, table,
                        [&bad](std::size_t, const std::optional<computer::MoveJudgement>& j, int blueValue) {
                          bad += j && j->Bad();
                          benchmark::DoNotOptimize(blueValue);
                        });
  }
  state.counters["bad moves"] = bad;
}
BENCHMARK(BM_ReviewOf100Moves)
    ->Args({7, 7, 4})
    ->Args({19, 12, 4})
    ->ArgNames({"columns", "rows", "depth"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
