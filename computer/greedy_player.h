// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The greedy player of one move ahead on the rules core, for either colour: for every bubble
// of the mover, column by column, its best target (the opponent's bubbles around it, plus
// one for a clone), then the best of those, ties broken by a fair coin that favours later
// cells and bubbles. Makes the same choice with the same draws as ChooseComputerMove on the
// board showing the position.
#include <optional>

#include "computer/levels.h"

namespace computer {

// The choice, naming the bubble to select; nothing when there is no move. (A bubble whose moves are all jumps that turn
// nothing may get no target from its coins, but whenever there is a move, some move is worth
// at least one: the cell between a jump's bubble and its target holds either a bubble of the
// mover, which can clone there, or one of the opponent, which the jump turns.)
std::optional<rules::Move> GreedyChoice(const rules::Position& pos, platform::RandomGenerator& rng);

}  // namespace computer
