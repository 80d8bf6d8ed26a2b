// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules core and the search: every move sequence to depth 4 from the 7 × 7 start, the
// positions Expert's search visits per second, and how soon a search stops when asked.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "computer/greedy_player.h"
#include "computer/levels.h"
#include "rules/perft.h"
#include "computer/search.h"

namespace {

// About `filled` cells in four hold a bubble of a random owner.
rules::Position Scattered(int columns, int rows, int filled, std::uint32_t seed) {
  platform::RandomGenerator rng(seed);
  rules::Position p = rules::Position::Empty(columns, rows, rules::kBlue);
  for (int cell = 0; cell < p.Shape().Cells(); ++cell)
    if (rng.Random(4) < filled) p.Put(cell, rules::Player(rng.Random(2)));
  return p;
}

// A crowded board: about three cells in four hold a bubble.
rules::Position Crowded(int columns, int rows, std::uint32_t seed) { return Scattered(columns, rows, 3, seed); }

// A 7 × 7 game a few moves in: each side has cloned twice.
rules::Position EarlyGame() {
  rules::Position p = rules::Position::Start(7, 7);
  for (auto [x, y] : {std::pair{1, 1}, {5, 1}, {5, 5}, {1, 5}}) p.Play(rules::Move::Clone(p.Shape().CellAt(x, y)));
  return p;
}

void BM_PerftFromTheStart(benchmark::State& state) {
  const rules::Position start = rules::Position::Start(7, 7);
  const int depth = int(state.range(0));
  // The positions made: those at the last depth and all on the way there.
  std::uint64_t perDepth = 0, made = 0;
  for (int d = 1; d <= depth; ++d) made += rules::Perft(start, d);
  for (auto _ : state) perDepth = rules::Perft(start, depth);
  state.counters["sequences"] = double(perDepth);
  state.counters["positions/s"] = benchmark::Counter(double(made) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PerftFromTheStart)->Arg(4)->Unit(benchmark::kMillisecond);

// Expert's search to a fixed depth, so that each run visits the same positions: every move
// searched at full depth (the second argument 0), comparable with searches of before the late
// jumps were left out; late jumps left out near the leaves (1), as Expert played before its
// root's late moves were searched less deep; and as Expert plays (2).
void SearchToDepth(benchmark::State& state, const rules::Position& p) {
  computer::SearchSettings s = computer::SearchSettingsFor(computer::Level::Expert, {std::chrono::hours(1)});
  s.maxDepth = int(state.range(0));
  s.pruneLateJumps = state.range(1) >= 1;
  s.reduceLateRootMoves = state.range(1) >= 2;
  const std::atomic<bool> stop{false};
  computer::TranspositionTable table(s.tableBytes);
  std::uint64_t nodes = 0;
  for (auto _ : state) nodes += computer::SearchBestMove(p, s, stop, table).nodes;
  state.counters["nodes/s"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsRate);
}

void BM_ExpertSearch7x7(benchmark::State& state) { SearchToDepth(state, EarlyGame()); }
BENCHMARK(BM_ExpertSearch7x7)->Args({6, 0})->Args({6, 1})->Args({6, 2})->Unit(benchmark::kMillisecond);

void BM_ExpertSearchCrowded19x12(benchmark::State& state) { SearchToDepth(state, Crowded(19, 12, 7)); }
BENCHMARK(BM_ExpertSearchCrowded19x12)->Args({3, 0})->Args({3, 1})->Args({4, 2})->Unit(benchmark::kMillisecond);

// Half full: the most moves a 19 × 12 position has in a game.
void BM_ExpertSearchHalfFull19x12(benchmark::State& state) { SearchToDepth(state, Scattered(19, 12, 2, 7)); }
BENCHMARK(BM_ExpertSearchHalfFull19x12)->Args({3, 0})->Args({3, 1})->Args({4, 1})->Args({4, 2})->Unit(benchmark::kMillisecond);

// The middle of a game: `plies` moves of the greedy player against itself from the start, its
// coins seeded, so the bubbles stand in fronts and clusters as they do in play.
rules::Position PlayedIn(int columns, int rows, int plies, std::uint32_t seed) {
  platform::RandomGenerator rng(seed);
  rules::Position p = rules::Position::Start(columns, rows);
  for (int i = 0; i < plies && !p.IsOver(); ++i) p.Play(*computer::GreedyChoice(p, rng));
  return p;
}

// A third full, where the games on the large boards turn.
void BM_ExpertSearchMiddle19x12(benchmark::State& state) { SearchToDepth(state, PlayedIn(19, 12, 70, 5)); }
BENCHMARK(BM_ExpertSearchMiddle19x12)->Args({5, 1})->Args({5, 2})->Args({6, 2})->Unit(benchmark::kMillisecond);

void BM_ExpertSearchMiddle13x9(benchmark::State& state) { SearchToDepth(state, PlayedIn(13, 9, 36, 5)); }
BENCHMARK(BM_ExpertSearchMiddle13x9)->Args({6, 1})->Args({6, 2})->Args({7, 2})->Unit(benchmark::kMillisecond);

// From a stop request, set while Expert thinks without a time limit, to the search's return.
void StopLatency(benchmark::State& state, const rules::Position& p) {
  const computer::SearchSettings s = computer::SearchSettingsFor(computer::Level::Expert, {std::chrono::hours(1)});
  computer::TranspositionTable table(s.tableBytes);
  double worst = 0;
  for (auto _ : state) {
    std::atomic<bool> stop{false};
    std::promise<void> done;
    std::thread worker([&] {
      benchmark::DoNotOptimize(computer::SearchBestMove(p, s, stop, table));
      done.set_value();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
    const auto asked = std::chrono::steady_clock::now();
    stop = true;
    done.get_future().wait();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
    worker.join();
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds * 1000);
  }
  state.counters["worst_ms"] = worst;
}

void BM_StopLatency7x7(benchmark::State& state) { StopLatency(state, EarlyGame()); }
BENCHMARK(BM_StopLatency7x7)->Arg(300)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StopLatencyCrowded19x12(benchmark::State& state) { StopLatency(state, Crowded(19, 12, 7)); }
BENCHMARK(BM_StopLatencyCrowded19x12)->Arg(300)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// A level's whole think at its own budget, on boards from small to the largest: the time from
// the call to its answer, table and all, and the longest of the runs.
void ThinkTime(benchmark::State& state, computer::Level level) {
  const int columns = int(state.range(0)), rows = int(state.range(1));
  const std::atomic<bool> stop{false};
  platform::RandomGenerator rng(1);
  computer::SearchTables tables;
  double worst = 0;
  std::uint32_t seed = 0;
  for (auto _ : state) {
    const rules::Position p = Crowded(columns, rows, ++seed);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(computer::ChooseMove(level, p, computer::DefaultLimits(level), stop, rng, tables));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds * 1000);
  }
  state.counters["worst_ms"] = worst;
}

void BM_ThinkTimeHard(benchmark::State& state) { ThinkTime(state, computer::Level::Hard); }
BENCHMARK(BM_ThinkTimeHard)->Args({7, 7})->Args({13, 9})->Args({19, 12})->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ThinkTimeExpert(benchmark::State& state) { ThinkTime(state, computer::Level::Expert); }
BENCHMARK(BM_ThinkTimeExpert)->Args({7, 7})->Args({13, 9})->Args({19, 12})->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
