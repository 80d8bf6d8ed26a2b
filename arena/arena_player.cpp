// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena/arena_player.h"

#include <atomic>
#include <stdexcept>

namespace arena {

namespace {

class LevelPlayer : public ArenaPlayer {
 public:
  LevelPlayer(engine::Level level, engine::SearchLimits limits, std::uint32_t seed)
      : level_(level), limits_(limits), rng_(seed) {}
  engine::Decision Choose(const engine::Position& pos) override {
    const auto d = engine::ChooseMove(level_, pos, limits_, stop_, rng_);
    if (!d) throw std::logic_error("a level found no move in a position that has one");
    return *d;
  }

 private:
  engine::Level level_;
  engine::SearchLimits limits_;
  platform::RandomGenerator rng_;
  std::atomic<bool> stop_{false};  // an arena game is never cut short
};

}  // namespace

std::optional<PlayerSpec> PlayerSpec::Parse(const std::string& text, int moveMs) {
  const auto level = engine::LevelNamed(text);
  if (!level) return std::nullopt;
  engine::SearchLimits limits = engine::DefaultLimits(*level);
  if (moveMs > 0 && limits.budget.count() > 0) {
    const bool expert = *level == engine::Level::Expert;
    limits.budget = std::chrono::milliseconds(expert ? moveMs : std::max(moveMs / 5, 1));
  }
  return PlayerSpec(text, [level = *level, limits](std::uint32_t seed) -> std::unique_ptr<ArenaPlayer> {
    return std::make_unique<LevelPlayer>(level, limits, seed);
  });
}

}  // namespace arena
