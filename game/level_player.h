// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One of the computer's levels as a player. Normal plays Green exactly as the classic
// computer does, on the board itself with the program's generator; Easy answers at once on the
// rules core's copy of the position; Hard and Expert think on the worker thread they share.
// Every level but Normal playing Green draws its own generator's seed from the program's at
// every move.
#include "computer/levels.h"
#include "game/game_player.h"

namespace game {

class MoveThinker;

class LevelPlayer : public GamePlayer {
 public:
  LevelPlayer(computer::Level level, MoveThinker& thinker) : level_(level), thinker_(thinker) {}

  computer::Level Level() const { return level_; }
  QString Name() const override;
  std::optional<computer::Level> TableLevel() const override { return level_; }
  void Ask(std::uint64_t ticket, engine::GameState& board, Answer answer) override;
  void Stop() override;
  bool Thinking() const override;

 private:
  computer::Level level_;
  MoveThinker& thinker_;
  bool asked_ = false;  // the thinker is thinking for this level
};

}  // namespace game
