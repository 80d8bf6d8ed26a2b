// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How good a position is for the player to move, in hundredths of a bubble.
#include "rules/position.h"

namespace computer {

// The weights were chosen by matches in the arena (docs/COMPUTER.md).
struct EvalWeights {
  int bubble = 100;   // each bubble more than the opponent
  int exposed = 35;   // each bubble next to an empty cell the opponent reaches, less the opponent's
  int bestGain = 80;  // each bubble the mover's best move would win at once
};

int Evaluate(const rules::Position& pos, const EvalWeights& w);

// The most bubbles one move of the player to move gains: those it turns, plus one for a
// clone. 0 when it has no move.
int BestGain(const rules::Position& pos);

}  // namespace computer
