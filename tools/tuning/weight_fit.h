// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The evaluation's weights fitted to sampled positions: a logistic regression over a choice of
// the features, the weights scaled so that a bubble is worth 100 as in computer::EvalWeights.
// The positions of one game in five are held out of the fit to judge it.
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "computer/evaluation.h"
#include "tools/tuning/logistic_fit.h"
#include "tools/tuning/sampled_games.h"

namespace tuning {

// The log loss of some weights on the training and the held-out positions.
struct Losses {
  double training = 0, heldOut = 0;
};

struct WeightFit {
  computer::EvalWeights weights;  // those of the features not fitted are 0
  int training = 0, heldOut = 0;  // positions
  Losses today;                   // today's weights (computer::EvalWeights{}), their scale fitted
  Losses fitted;                  // the fit as it came out
  Losses rounded;                 // the weights as reported, their scale fitted again
  // For each feature fitted but the bubbles, the held-out loss of a fit without it.
  std::vector<std::pair<std::size_t, double>> without;
};

bool HeldOut(int game);

// The examples of the positions held out or not, with all the features of computer::kEvalFeatures.
Examples ExamplesOf(const std::vector<Sample>& samples, bool heldOut);

// The fit of the given features, which include the bubbles; an error when the data gives the
// bubbles no positive weight.
std::variant<WeightFit, std::string> FitWeights(const std::vector<Sample>& samples,
                                                const std::vector<std::size_t>& features);

}  // namespace tuning
