// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two seats of a game, one a colour, and who sits in each. Any player may sit in either:
// a person, a level, an engine program. What the game does for the player to move follows
// from what that player can do (game_player.h), never from its colour.
#include <array>
#include <string>

#include "game/game_player.h"
#include "rules/types.h"

namespace game {

class Seats {
 public:
  // Both seats empty until set; the game seats its players before it starts.
  GamePlayer& Of(rules::Player colour) const { return *players_[colour]; }
  void Sit(rules::Player colour, GamePlayer& player) { players_[colour] = &player; }

  // The colour's player moves by presses on the board rather than being asked.
  bool OnBoard(rules::Player colour) const { return players_[colour]->AnswersOnBoard(); }
  // Someone at the board plays: without, the game is only watched.
  bool PersonPlays() const { return OnBoard(rules::kBlue) || OnBoard(rules::kGreen); }
  // A player that is asked for its moves sits in either seat.
  bool ComputerPlays() const { return !OnBoard(rules::kBlue) || !OnBoard(rules::kGreen); }
  // The classic seating: a person plays Blue, and Green is a person or the computer.
  bool Classic() const { return OnBoard(rules::kBlue); }

 private:
  std::array<GamePlayer*, 2> players_{};
};

// How a record names a person.
inline constexpr const char* kPersonName = "Person";
// What follows the name of a player of a network game in a record: "Alice (network)".
inline constexpr const char* kNetworkMark = " (network)";
// How a record names a player: "Person", "Easy" … "Expert", the engine program's name, or a
// network game's player's name with its mark.
std::string RecordName(const GamePlayer& player);

}  // namespace game
