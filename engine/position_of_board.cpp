// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/position_of_board.h"

#include "engine/play_plane.h"

namespace engine {

rules::Position PositionOf(const TPlayPlane& board) {
  // Starts from an empty position of the board's size, with the board's player to move; only cells
  // holding a bubble get an owner below.
  rules::Position p = rules::Position::Empty(board.FSizeX(), board.FSizeY(), board.FPlayer());
  // Each bubble's cell comes from its own FX and FY, numbered through the position's shape rather
  // than by its slot index.
  for (const auto& bubble : board.FCells())
    if (bubble) p.Put(p.Shape().CellAt(bubble->FX(), bubble->FY()), bubble->FOwner());
  return p;
}

}  // namespace engine
