// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/game_state.h"

#include "engine/play_plane.h"

namespace engine {

// Defined here, where play_plane.h makes TPlayPlane a complete type, so the unique_ptr member can
// be destroyed.
GameState::GameState() = default;
GameState::~GameState() = default;

void CountBubbles(GameState& game) {
  if (game.Plane) CountBubbles(game, *game.Plane);
}

void CountBubbles(GameState& game, const TPlayPlane& board) {
  int blue = 0;
  int green = 0;
  for (const auto& bubble : board.FCells()) {
    if (!bubble) continue;
    // Any bubble that is not Blue's is counted as Green's.
    if (bubble->FOwner() == kBlue) ++blue;
    else ++green;
  }
  game.BlueCount = blue;
  game.GreenCount = green;
  // Cells without a bubble add to no count, so the total is bubbles, not cells.
  game.TotalCount = blue + green;
}

}  // namespace engine
