#pragma once
// The players of the arena, behind one interface, so that a player need not be one of the
// program's own levels.
#include <memory>
#include <optional>
#include <string>

#include "engine/levels.h"

namespace arena {

class ArenaPlayer {
 public:
  virtual ~ArenaPlayer() = default;
  // The move for the position, which has one.
  virtual engine::Decision Choose(const engine::Position& pos) = 0;
};

// What plays one side of a pairing: its name as given on the command line and how to make a
// fresh player for each game.
class PlayerSpec {
 public:
  // A level name; `moveMs` > 0 replaces the searching levels' budgets: Expert thinks
  // moveMs, Hard a fifth of it, as with the default budgets. Nothing for an unknown name.
  static std::optional<PlayerSpec> Parse(const std::string& text, int moveMs);

  const std::string& Name() const { return name_; }
  // A player for one game; `seed` seeds whatever it draws at random.
  std::unique_ptr<ArenaPlayer> Create(std::uint32_t seed) const;

 private:
  PlayerSpec(std::string name, engine::Level level, engine::SearchLimits limits)
      : name_(std::move(name)), level_(level), limits_(limits) {}
  std::string name_;
  engine::Level level_;
  engine::SearchLimits limits_;
};

}  // namespace arena
