// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// When the board takes a press, decided here alone, as the game always decided it: while the
// last step of the board found every bubble at rest (AllIdle; bubbles that only pulse count
// as resting, one that grows, vanishes or turns does not) and the computer is not making its
// move. At the classic seating (a person on Blue) the press is taken for whichever player is
// to move; at any other only for a player to move who answers through the board.
#include "engine/game_state.h"
#include "game/seats.h"

namespace game {

bool BoardTakesPress(const engine::GameState& game, const Seats& seats, bool computerBusy);

}  // namespace game
