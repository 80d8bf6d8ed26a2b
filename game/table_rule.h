// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which high-score table a game's result enters, if any. A game counts for the weakest level
// that was asked for a move in it, whichever colour that level played, and a game of two
// people for Normal's table. A helped game (a move taken back, a hint shown, an opened
// record), a game an engine program or a friend at another computer played in and a game no
// person played enter none.
#include <optional>
#include <string>

#include "computer/levels.h"
#include "game/seats.h"
#include "record/game_record.h"

namespace game {

class TableRule {
 public:
  // A game begins with these players seated.
  void Begin(const Seats& seats);
  // A record's game goes on: every player named in its moves has played in it.
  void PlayedIn(const record::GameRecord& game);
  // `player` is asked for a move; `over` when the position has no move for it to make.
  void Asked(const GamePlayer& player, bool over);
  // An engine program came to play in the game under way.
  void EngineProgramJoined() { againstEngineProgram_ = true; }
  // A friend at another computer came to play in the game under way.
  void FriendJoined() { withFriend_ = true; }
  void SetHelped(bool helped) { helped_ = helped; }

  bool Helped() const { return helped_; }
  // The level whose table the game enters: the weakest level asked in it, or Normal while
  // people play on both seats.
  computer::Level Level(const Seats& seats) const;
  // An engine program played the computer in this game: its result enters no table.
  bool AgainstEngineProgram(const Seats& seats) const;
  // A friend at another computer played in this game: its result enters no table.
  bool WithFriend() const { return withFriend_; }

 private:
  void Counts(computer::Level level);

  computer::Level level_ = computer::Level::Normal;
  bool againstEngineProgram_ = false;
  bool withFriend_ = false;
  bool helped_ = false;
};

}  // namespace game
