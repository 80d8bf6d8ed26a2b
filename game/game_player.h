// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Who sits in a colour's seat: a person at the board, one of the computer's levels, or an
// engine program. Each says what it can do: whether it answers through the board (a person's
// clicks) or is asked for its move, and which high-score table a game against it enters. The
// game asks whoever is to move unless that player answers through the board. A player is
// asked for its move with a ticket and may answer at once or later, on the game's thread; an
// answer with the ticket of a turn the game has abandoned is refused there, so a player need
// not keep track of that.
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
  // Moves by presses on the board and is never asked: a person at this computer. Taking back
  // goes to the positions where such a player was to move, and a game needs one to enter a table.
  virtual bool AnswersOnBoard() const { return false; }
  // The level whose high-score table a game against this player enters; none when its games
  // enter no table (an engine program, which the game cannot vouch for). Only a player that
  // is asked for its moves is played against.
  virtual std::optional<computer::Level> TableLevel() const { return computer::Level::Normal; }
  // A person at another computer, whose moves come over the network.
  virtual bool Remote() const { return false; }
  // The name a player of a network game goes by, on either side of it; none otherwise.
  virtual std::optional<QString> NetworkName() const { return std::nullopt; }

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
  bool AnswersOnBoard() const override { return true; }
  void Ask(std::uint64_t, engine::GameState&, Answer) override {}
};

// The person at this computer in a network game, under the name the friend sees.
class NetworkPerson : public PersonPlayer {
 public:
  std::optional<QString> NetworkName() const override { return name_; }
  void SetName(const QString& name) { name_ = name; }

 private:
  QString name_;
};

}  // namespace game
