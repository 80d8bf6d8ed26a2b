// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/kept_position.h"

#include "engine/play_plane.h"

namespace game {

KeptPosition KeepPosition(const engine::GameState& game) {
  // Takes the position from the plane together with the game's round, and keeps the plane's last
  // move with it.
  return {engine::FromBoard(*game.Plane, game.RoundNo), game.Plane->LastMove()};
}

void RestorePosition(engine::GameState& game, const KeptPosition& kept) {
  engine::ApplySavedGame(game, kept.Position, engine::Arrival::AtRest);
  // The last move is set after the position is applied, so the board ends with the kept move.
  game.Plane->SetLastMove(kept.LastMove);
}

engine::SavedGame SavedGameOf(const rules::Position& position, int round) {
  const rules::BoardShape& shape = position.Shape();
  // Each cell is coded by index: Blue and Green by their codes, and anything else as empty.
  engine::SavedGame saved{shape.Columns(), shape.Rows(), position.ToMove(), round, {}};
  for (int cell = 0; cell < shape.Cells(); ++cell) {
    const std::uint8_t owner = position.Owner(cell);
    saved.Codes.push_back(owner == rules::kBlue    ? engine::kBlueCode
                          : owner == rules::kGreen ? engine::kGreenCode
                                                   : engine::kEmptyCode);
  }
  return saved;
}

}  // namespace game
