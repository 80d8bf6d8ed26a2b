// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game both sides hold, its moves checked against the rules as they come, and the game
// sent whole (GAME and HISTORY messages) and gathered again.
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "network/deeds.h"
#include "network/message_reader.h"
#include "rules/position.h"

namespace network {

// What is played: the start (board size, position, player to move), its round, the moves so far.
struct SharedGame {
  rules::Position start = rules::Position::Start(7, 7);
  int startRound = 1;
  std::vector<rules::Move> moves;  // each as rules::MoveNamed reads the game's notation

  // The position after the moves, which are taken as legal.
  rules::Position Now() const;
  bool operator==(const SharedGame&) const = default;
};

// Whether the player to move may make the move: its cells on the board, its bubble one step
// from the target for a clone that names it and two for a jump, and as a record allows it.
bool LegalHere(const rules::Position& now, rules::Move move);
// Whether every move is legal where it is played, within the limits the protocol sends.
bool IsLegalGame(const SharedGame& game);

// The move `text` names as the `number`th move of a game of `played` moves now at `now`, made
// by `mover`; or what is wrong with it.
std::variant<rules::Move, Deed> CheckMove(const rules::Position& now, std::size_t played, int number,
                                          rules::Player mover, std::string_view text);

// The game as the host sends it: GAME, then HISTORY as the moves need.
std::vector<Message> GameMessages(const SharedGame& game, rules::Player guestColour);

// The guest's side of it: the game as those messages bring it.
class GameGatherer {
 public:
  // A GAME message begins a game; false if it cannot.
  bool Begin(const Message& gameMessage);
  // A HISTORY message: false if its moves do not continue the game legally or pass its count.
  bool Take(const Message& history);
  bool Gathering() const { return gathering_; }
  bool Complete() const { return gathering_ && int(game_.moves.size()) == expected_; }
  const SharedGame& Game() const { return game_; }
  rules::Player GuestColour() const { return guestColour_; }

 private:
  SharedGame game_;
  rules::Position now_ = game_.start;
  rules::Player guestColour_ = rules::kGreen;
  int expected_ = 0;
  bool gathering_ = false;
};

}  // namespace network
