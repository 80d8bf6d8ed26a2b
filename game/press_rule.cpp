// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/press_rule.h"

#include "engine/play_plane.h"

namespace game {

bool BoardTakesPress(const engine::GameState& game, const Seats& seats, bool computerBusy) {
  if (computerBusy || !game.Plane || !game.AllIdle) return false;
  return seats.Classic() || seats.OnBoard(game.Plane->FPlayer());
}

}  // namespace game
