// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/evaluation.h"

#include "computer/evaluation_of_sets.h"

namespace computer {

namespace {
Surroundings<rules::Bits256> SurroundingsOf(const rules::Position& pos) {
  return {pos.Shape().Geometry<rules::Bits256>(), pos.Bubbles(pos.ToMove()), pos.Bubbles(rules::Opponent(pos.ToMove()))};
}
}  // namespace

int BestGain(const rules::Position& pos) { return BestGainOf(pos.Shape().Geometry<rules::Bits256>(), SurroundingsOf(pos)); }

int Evaluate(const rules::Position& pos, const EvalWeights& w) {
  return EvaluateOf(pos.Shape().Geometry<rules::Bits256>(), SurroundingsOf(pos), w);
}

}  // namespace computer
