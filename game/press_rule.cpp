// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/press_rule.h"

#include "engine/play_plane.h"

namespace game {

bool BoardTakesPress(const engine::GameState& game, const Seats& seats, bool computerBusy) {
  if (computerBusy || !game.Plane || !game.AllIdle) return false;
  // A friend's bubbles move only by the friend's moves, whatever the seating.
  if (seats.Of(game.Plane->FPlayer()).Remote()) return false;
  return seats.Classic() || seats.OnBoard(game.Plane->FPlayer());
}

}  // namespace game
