// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Logistic regression without an intercept: the chance of a win is 1 / (1 + e^-(θ·x)) for a
// position with features x, fitted by gradient descent on the log loss with a little L2.
#include <vector>

namespace tuning {

struct Examples {
  std::vector<std::vector<double>> features;  // one row per position
  std::vector<double> labels;                 // 1 a win, 0.5 a draw, 0 a loss
};

struct FitSettings {
  double l2 = 1e-4;  // on the weights of the whitened features (see FitLogistic)
  int iterations = 1000;
};

// The mean log loss, in nats, of the weights on the examples.
double LogLoss(const Examples& examples, const std::vector<double>& weights);

// The weights (one per feature) that make the log loss least, plus the L2 term. A feature
// that is 0 in every example gets the weight 0. The descent runs on the features whitened
// (their second moments made the identity by a Cholesky factor), where one step length suits
// every direction: on the features as they are, correlated as a bubble's count and its edge
// bubbles are, plain descent takes tens of thousands of steps to settle.
std::vector<double> FitLogistic(const Examples& examples, const FitSettings& settings = {});

}  // namespace tuning
