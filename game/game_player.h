// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Who plays a colour: a person at the board, one of the computer's levels, or an engine
// program. The game asks whoever is to move, and a person answers with clicks on the board
// instead. A computer player is asked for its move with a ticket and may answer at once or
// later, on the game's thread; an answer with the ticket of a turn the game has abandoned is
// refused there, so a player need not keep track of that.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "computer/levels.h"
#include "rules/move.h"

namespace engine {
struct GameState;
}

namespace game {

class GamePlayer {
 public:
  // The move for the turn of `ticket`, naming the bubble to select first; none gives the turn
  // up (the turn cycle then ends the game).
  using Answer = std::function<void(std::uint64_t ticket, std::optional<rules::Move> move)>;

  virtual ~GamePlayer() = default;

  virtual QString Name() const = 0;
  virtual bool IsPerson() const { return false; }
  // The level whose high-score table a game against this player enters; none when its games
  // enter no table (an engine program, which the game cannot vouch for).
  virtual std::optional<computer::Level> TableLevel() const { return computer::Level::Normal; }

  // The coming questions are about a new game.
  virtual void NewGame() {}
  // Asks for the move of the player to move on the board, which rests.
  virtual void Ask(std::uint64_t ticket, engine::GameState& board, Answer answer) = 0;
  // Drops the question being thought about: no answer will come for it.
  virtual void Stop() {}
  virtual bool Thinking() const { return false; }
};

// A person: moves by clicks on the board and is never asked.
class PersonPlayer : public GamePlayer {
 public:
  QString Name() const override { return QStringLiteral("person"); }
  bool IsPerson() const override { return true; }
  void Ask(std::uint64_t, engine::GameState&, Answer) override {}
};

}  // namespace game
