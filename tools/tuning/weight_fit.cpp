// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/tuning/weight_fit.h"

#include <algorithm>
#include <cmath>

#include "computer/evaluation_features.h"

namespace tuning {

// Games numbered 4, 9, 14 and so on are held out, one in five; splitting by game keeps all the
// positions of one game on the same side.
bool HeldOut(int game) { return game % 5 == 4; }

Examples ExamplesOf(const std::vector<Sample>& samples, bool heldOut) {
  Examples e;
  for (const Sample& s : samples) {
    if (HeldOut(s.game) != heldOut) continue;
    // The features are worked out afresh from each position, so values stored in a samples file
    // play no part.
    const computer::EvalFeatureValues values = computer::EvalFeatures(s.position);
    e.features.emplace_back(values.begin(), values.end());
    e.labels.push_back(s.label);
  }
  return e;
}

namespace {

// The examples with one feature alone: the evaluation with the given weights.
Examples Evaluated(const Examples& all, const computer::EvalWeights& w) {
  // WeightVector lists the weights in the order of kEvalFeatures, the same order as each row's
  // columns, so the dot product below is the evaluation's score.
  const computer::EvalFeatureValues weights = computer::WeightVector(w);
  Examples e{{}, all.labels};
  for (const std::vector<double>& row : all.features) {
    double score = 0;
    for (std::size_t i = 0; i < row.size(); ++i) score += weights[i] * row[i];
    e.features.push_back({score});
  }
  return e;
}

// The losses of some weights (over every feature) with the scale that fits the training set best.
Losses LossesOf(const Examples& training, const Examples& heldOut, const computer::EvalWeights& w) {
  const Examples train = Evaluated(training, w), held = Evaluated(heldOut, w);
  // Only the scale of the score is fitted, so the losses judge the weights' proportions rather
  // than their units.
  const std::vector<double> scale = FitLogistic(train);
  return {LogLoss(train, scale), LogLoss(held, scale)};
}

// The examples' columns of the chosen features.
Examples Columns(const Examples& all, const std::vector<std::size_t>& features) {
  Examples e{{}, all.labels};
  for (const std::vector<double>& row : all.features) {
    std::vector<double>& chosen = e.features.emplace_back();
    // Columns follow the order of the features list, so theta[i] below belongs to features[i].
    for (std::size_t f : features) chosen.push_back(row[f]);
  }
  return e;
}

}  // namespace

std::variant<WeightFit, std::string> FitWeights(const std::vector<Sample>& samples,
                                                const std::vector<std::size_t>& features) {
  constexpr std::size_t kBubble = 0;
  const auto bubble = std::find(features.begin(), features.end(), kBubble);
  if (bubble == features.end()) return std::string("the features fitted must include bubble");
  const Examples training = ExamplesOf(samples, false);
  const Examples heldOut = ExamplesOf(samples, true);
  WeightFit fit;
  fit.training = int(training.labels.size());
  fit.heldOut = int(heldOut.labels.size());
  // An empty held-out set is allowed; only the training set must have positions.
  if (fit.training == 0) return std::string("no positions to fit");

  const Examples chosenTraining = Columns(training, features), chosenHeldOut = Columns(heldOut, features);
  const std::vector<double> theta = FitLogistic(chosenTraining);
  const double perBubble = theta[std::size_t(bubble - features.begin())];
  // Written as a negation so that a NaN coefficient is refused too; dividing by a zero or negative
  // unit would make the weights meaningless.
  if (!(perBubble > 0)) return std::string("the data gives the bubbles no positive weight");
  computer::EvalFeatureValues weights{};
  // For example, a bubble coefficient of 0.02 and another of 0.005 give 100*0.005/0.02 = 25, which
  // is then clamped to plus or minus kMaxWeight; features not chosen stay 0.
  for (std::size_t i = 0; i < features.size(); ++i)
    weights[features[i]] = int(std::clamp(std::lround(100 * theta[i] / perBubble), -long(computer::kMaxWeight),
                                          long(computer::kMaxWeight)));
  fit.weights = computer::WeightsOf(weights);

  fit.today = LossesOf(training, heldOut, computer::EvalWeights{});
  // These losses use theta directly, before scaling and rounding, so comparing them with rounded
  // shows what the rounding costs.
  fit.fitted = {LogLoss(chosenTraining, theta), LogLoss(chosenHeldOut, theta)};
  fit.rounded = LossesOf(training, heldOut, fit.weights);
  // Each feature except the bubble is dropped in turn and refitted on training, and its held-out
  // loss is recorded; the bubble stays because it is the unit.
  for (std::size_t i = 0; i < features.size(); ++i) {
    if (features[i] == kBubble) continue;
    std::vector<std::size_t> fewer = features;
    fewer.erase(fewer.begin() + std::ptrdiff_t(i));
    fit.without.emplace_back(features[i], LogLoss(Columns(heldOut, fewer), FitLogistic(Columns(training, fewer))));
  }
  return fit;
}

}  // namespace tuning
