// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The evaluation's terms as a vector of numbers, one for each weight of EvalWeights, for
// fitting the weights to games (kb-tune): the evaluation is the sum of the terms times their
// weights.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "computer/evaluation_of_sets.h"

namespace computer {

struct EvalFeature {
  std::string_view name;
  int EvalWeights::*weight;
};

inline constexpr std::array<EvalFeature, 9> kEvalFeatures{{
    {"bubble", &EvalWeights::bubble},
    {"exposed", &EvalWeights::exposed},
    {"bestGain", &EvalWeights::bestGain},
    {"settled", &EvalWeights::settled},
    {"edge", &EvalWeights::edge},
    {"corner", &EvalWeights::corner},
    {"mobility", &EvalWeights::mobility},
    {"threat", &EvalWeights::threat},
    {"parity", &EvalWeights::parity},
}};
static_assert(sizeof(EvalWeights) == kEvalFeatures.size() * sizeof(int), "a weight without its feature");
using EvalFeatureValues = std::array<int, kEvalFeatures.size()>;

// The place of a feature in kEvalFeatures by its name.
std::optional<std::size_t> EvalFeatureNamed(std::string_view name);

template <class Set>
EvalFeatureValues EvalFeaturesOf(const rules::CellGeometry<Set>& g, const Surroundings<Set>& s) {
  const Rim<Set> rim(g);
  return {BubbleTerm(s),        ExposedTerm(g, s, g.CountNeighbours(s.theirs)),
          BestGainOf(g, s),     SettledTerm(g, s),
          RimTerm(s, rim.edge), RimTerm(s, rim.corners),
          MobilityTerm(g, s),   ThreatTerm(g, s),
          ParityTerm(g, s)};
}

// The features of the position for the player to move.
EvalFeatureValues EvalFeatures(const rules::Position& pos);

// The weights as a vector in the order of kEvalFeatures, and back.
EvalFeatureValues WeightVector(const EvalWeights& w);
EvalWeights WeightsOf(const EvalFeatureValues& values);

// Weights as written on a command line: whole numbers separated by commas, in the order of
// kEvalFeatures ("100,35,80"), each from -kMaxWeight to kMaxWeight; those left out keep their
// defaults. Nothing when the text is not such a list.
constexpr int kMaxWeight = 100'000;
std::optional<EvalWeights> WeightsNamed(std::string_view text);
// All of the weights in that form.
std::string WeightsText(const EvalWeights& w);

}  // namespace computer
