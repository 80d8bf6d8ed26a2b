// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/tuning/sampled_games.h"

#include <atomic>
#include <chrono>
#include <random>

#include "arena/match.h"
#include "computer/search.h"

namespace tuning {

// Any outcome other than Draw and BlueWins counts as a Green win. For example, BlueWins with Green
// to move compares true with false and gives 0.0.
double Label(rules::Player toMove, rules::Outcome outcome) {
  if (outcome == rules::Outcome::Draw) return 0.5;
  return (outcome == rules::Outcome::BlueWins) == (toMove == rules::kBlue) ? 1.0 : 0.0;
}

namespace {

// One game from the opening to its end (or the arena's move limit), both sides searching to
// the depth with today's weights; its positions sampled into `samples`.
void PlayGame(const PlaySettings& settings, int game, computer::TranspositionTable& table,
              std::vector<Sample>& samples) {
  // Games take the sizes in turn: with two sizes, games 0, 2, 4… use the first.
  const auto [columns, rows] = settings.sizes[std::size_t(game) % settings.sizes.size()];
  rules::Position pos = arena::Opening(columns, rows, settings.seed, game);
  computer::SearchSettings search;
  // The day-long budget leaves the depth as the only limit, so a search does not depend on the
  // machine's speed.
  search.budget = std::chrono::hours(24);
  search.maxDepth = settings.depth;
  const std::atomic<bool> never{false};
  // The generator is seeded from the seed and the game number, so each game draws its own
  // sequence.
  std::mt19937_64 rng((std::uint64_t(settings.seed) << 32) ^ std::uint64_t(game) * 0xD1B54A32D192ED03ULL);
  std::bernoulli_distribution taken(settings.share);
  // Only the samples from `first` onward belong to this game, so they are the only ones labelled
  // once its result is known.
  const std::size_t first = samples.size();
  for (int moves = arena::kOpeningMoves; !pos.IsOver() && moves < arena::MoveLimit(columns, rows); ++moves) {
    // The label 0 is a placeholder until the game ends.
    if (taken(rng)) samples.push_back({game, pos, 0});
    pos.Play(computer::SearchBestMove(pos, search, never, table).best);
  }
  const rules::Outcome outcome = pos.Result();
  for (std::size_t i = first; i < samples.size(); ++i) samples[i].label = Label(samples[i].position.ToMove(), outcome);
}

}  // namespace

std::vector<Sample> PlaySamples(const PlaySettings& settings, std::ostream& progress) {
  std::vector<Sample> samples;
  // One table of 4 MiB (4 << 20 = 4,194,304 bytes) serves every game in turn.
  computer::TranspositionTable table(std::size_t{4} << 20);
  for (int game = 0; game < settings.games; ++game) {
    PlayGame(settings, game, table, samples);
    progress << "game " << game + 1 << "/" << settings.games << ": " << samples.size() << " positions\n" << std::flush;
  }
  return samples;
}

}  // namespace tuning
