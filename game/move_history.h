// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The positions of one game at each rest after a turn, for taking moves back and making them
// again. A position is what a saved game holds, with the move that led to it.
//
// Taking back goes to the last earlier position in which a person is to move: against the
// computer that takes back the computer's reply together with the person's move before it.
// Making again goes forward to the next such position, or to the last position kept. A turn
// that ends after moves were taken back drops the positions that could have been made again.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/game_state.h"
#include "engine/geometry.h"
#include "engine/saved_game.h"
#include "rules/move.h"

namespace game {

struct KeptPosition {
  engine::SavedGame Position;
  std::optional<rules::Move> LastMove;  // none for the first position of a game
  bool operator==(const KeptPosition&) const = default;
};

// The position the game's board holds now, with its last move.
KeptPosition KeepPosition(const engine::GameState& game);
// Shows a kept position on a new board at rest at once: the bubbles whole, the round, the
// counts, the player to move and the last move as they were.
void RestorePosition(engine::GameState& game, const KeptPosition& kept);

class MoveHistory {
 public:
  // A new or loaded game: its position is the only one.
  void Start(KeptPosition first);
  // A turn has ended in this position. It follows the current one; any positions after the
  // current one are dropped.
  void Record(KeptPosition next);

  // Whether there is a position to go back or forward to. computerPlaysGreen says whose
  // positions count: with the computer playing Green only those with Blue to move.
  bool CanUndo(bool computerPlaysGreen) const { return UndoTarget(computerPlaysGreen).has_value(); }
  bool CanRedo(bool computerPlaysGreen) const { return RedoTarget(computerPlaysGreen).has_value(); }
  // Goes back or forward and returns the position gone to; nothing when there is none.
  std::optional<KeptPosition> Undo(bool computerPlaysGreen);
  std::optional<KeptPosition> Redo(bool computerPlaysGreen);

  std::size_t Size() const { return kept_.size(); }
  std::size_t CurrentIndex() const { return current_; }

 private:
  std::optional<std::size_t> UndoTarget(bool computerPlaysGreen) const;
  std::optional<std::size_t> RedoTarget(bool computerPlaysGreen) const;
  std::optional<KeptPosition> GoTo(std::optional<std::size_t> index);

  std::vector<KeptPosition> kept_;
  std::size_t current_ = 0;
};

}  // namespace game
