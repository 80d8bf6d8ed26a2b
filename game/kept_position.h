// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A position of the game as the board shows it at rest: what a saved game holds, with the
// move that led to it. Taking back, making again and playing from a move show one again.
#include <optional>

#include "engine/game_state.h"
#include "engine/saved_game.h"
#include "rules/move.h"
#include "rules/position.h"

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
// The saved-game form of a position, to put it on the board.
engine::SavedGame SavedGameOf(const rules::Position& position, int round);

}  // namespace game
