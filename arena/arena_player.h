// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The players of the arena, behind one interface, so that a player need not be one of the
// program's own levels.
#include <functional>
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
// fresh player for each game, from a seed for whatever it draws at random.
class PlayerSpec {
 public:
  using Factory = std::function<std::unique_ptr<ArenaPlayer>(std::uint32_t seed)>;
  PlayerSpec(std::string name, Factory factory) : name_(std::move(name)), factory_(std::move(factory)) {}

  // A level name; `moveMs` > 0 replaces the searching levels' budgets: Expert thinks
  // moveMs, Hard a fifth of it, as with the default budgets. Nothing for an unknown name.
  static std::optional<PlayerSpec> Parse(const std::string& text, int moveMs);

  const std::string& Name() const { return name_; }
  std::unique_ptr<ArenaPlayer> Create(std::uint32_t seed) const { return factory_(seed); }

 private:
  std::string name_;
  Factory factory_;
};

}  // namespace arena
