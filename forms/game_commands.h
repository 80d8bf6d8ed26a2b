// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the secondary windows may see of the game and do to it. They reach the main window
// only through this: they read the game, and change it by named operations, never by writing
// its fields.
#include <optional>
#include <string>

#include "engine/board_host.h"
#include "engine/bubble.h"
#include "engine/game_state.h"
#include "computer/levels.h"
#include "engine/score_table.h"
#include "platform/bitmap.h"

namespace forms {

class GameCommands {
 public:
  virtual ~GameCommands() = default;

  virtual const engine::GameState& State() const = 0;
  // The high-score table of the game being played and its level: the weakest strength the
  // computer played in it, or Normal for a game of two people.
  virtual const engine::TScoreTable& ScoreTable() const = 0;
  virtual computer::Level ScoreLevel() const = 0;
  virtual const engine::ImageLists& Lists() const = 0;
  // The winner of the last decided game (a draw keeps the one before).
  virtual rules::Player Winner() const = 0;
  // Whether the player was helped in this game (a move was taken back): its result does not
  // enter the high-score table.
  virtual bool Assisted() const = 0;
  // Whether an engine program played the computer in this game: its result enters no table.
  virtual bool AgainstEngineProgram() const = 0;
  // Whether no person played in this game, which was only watched: its result enters no table.
  virtual bool Watched() const = 0;
  // A friend at another computer played in this game: its result enters no table.
  virtual bool WithFriend() const { return false; }
  // The turn indicator's picture, and drawing the player to move into it.
  virtual const platform::Bitmap& IndicatorPicture() const = 0;
  virtual void DrawIndicator() = 0;

  // Rebuilds the board for a new game of columns × rows, Blue to move, with Green played by
  // the computer or by a person.
  virtual void StartNewGame(int columns, int rows, bool computerPlaysGreen) = 0;
  // Enters the result of the game that has just ended under the winner's name, then sorts and
  // writes the table; without a name (a draw) the table is only sorted and written. A failed
  // write propagates to the caller.
  virtual void RecordResult(const std::optional<std::string>& winnerName) = 0;
};

}  // namespace forms
