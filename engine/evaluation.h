// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How good a position is for the player to move, in hundredths of a bubble.
#include "engine/position.h"

namespace engine {

struct EvalWeights {
  int bubble = 100;     // each bubble more than the opponent
  int cloneCell = 0;    // each empty cell next to one's bubbles, more than the opponent's
  int exposed = 0;      // each bubble next to an empty cell the opponent reaches (a penalty)
  int bestGain = 0;     // each bubble the mover's best move would win at once
};

int Evaluate(const Position& pos, const EvalWeights& w);

// The most bubbles one move of the player to move gains: those it turns, plus one for a
// clone. 0 when it has no move.
int BestGain(const Position& pos);

}  // namespace engine
