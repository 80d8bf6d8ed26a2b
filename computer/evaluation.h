// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How good a position is for the player to move, in hundredths of a bubble.
#include "rules/position.h"

namespace computer {

// The weights were chosen by matches in the arena (docs/COMPUTER.md); those at 0 are terms
// that kb-tune fits (tools/tuning/), which cost nothing while they stay 0. Each counts for the
// player to move, less the same for the opponent unless said otherwise.
struct EvalWeights {
  int bubble = 100;   // each bubble more than the opponent
  int exposed = 35;   // each bubble next to an empty cell the opponent reaches, less the opponent's
  int bestGain = 80;  // each bubble the mover's best move would win at once
  int settled = 0;    // each bubble with no empty cell beside it, which no move can turn
  int edge = 0;       // each bubble on the board's edge, corners included
  int corner = 0;     // each bubble in a corner
  int mobility = 0;   // each empty cell the player can clone into
  int threat = 0;     // each bubble the opponent's best move would win, were it to move (a loss)
  int parity = 0;     // near the end: each empty region of an odd number of cells, less the even ones
};

int Evaluate(const rules::Position& pos, const EvalWeights& w);

// The most bubbles one move of the player to move gains: those it turns, plus one for a
// clone. 0 when it has no move.
int BestGain(const rules::Position& pos);

}  // namespace computer
