// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/tuning/logistic_fit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tuning {

namespace {

double Dot(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += a[i] * b[i];
  return sum;
}

double Sigmoid(double z) { return 1 / (1 + std::exp(-z)); }

// log(1 + e^z) without overflow.
double Softplus(double z) { return z > 0 ? z + std::log1p(std::exp(-z)) : std::log1p(std::exp(z)); }

using Matrix = std::vector<std::vector<double>>;

// L, lower triangular, with L L' = m, for m symmetric positive definite (its lower half read).
Matrix Cholesky(const Matrix& m) {
  const std::size_t d = m.size();
  Matrix l(d, std::vector<double>(d, 0.0));
  for (std::size_t a = 0; a < d; ++a)
    for (std::size_t b = 0; b <= a; ++b) {
      double sum = m[a][b];
      for (std::size_t k = 0; k < b; ++k) sum -= l[a][k] * l[b][k];
      l[a][b] = a == b ? std::sqrt(std::max(sum, 1e-300)) : sum / l[b][b];
    }
  return l;
}

// y with L y = x.
std::vector<double> SolveLower(const Matrix& l, const std::vector<double>& x) {
  std::vector<double> y(x.size());
  for (std::size_t a = 0; a < x.size(); ++a) {
    double sum = x[a];
    for (std::size_t k = 0; k < a; ++k) sum -= l[a][k] * y[k];
    y[a] = sum / l[a][a];
  }
  return y;
}

// y with L' y = x.
std::vector<double> SolveUpperTransposed(const Matrix& l, const std::vector<double>& x) {
  std::vector<double> y(x.size());
  for (std::size_t a = x.size(); a-- > 0;) {
    double sum = x[a];
    for (std::size_t k = a + 1; k < x.size(); ++k) sum -= l[k][a] * y[k];
    y[a] = sum / l[a][a];
  }
  return y;
}

}  // namespace

double LogLoss(const Examples& examples, const std::vector<double>& weights) {
  if (examples.labels.empty()) return 0;
  double sum = 0;
  for (std::size_t n = 0; n < examples.labels.size(); ++n) {
    // -(y log p + (1 - y) log(1 - p)) with p = sigmoid(z), written so that no log of 0 is taken.
    const double z = Dot(examples.features[n], weights), y = examples.labels[n];
    sum += y * Softplus(-z) + (1 - y) * Softplus(z);
  }
  return sum / double(examples.labels.size());
}

std::vector<double> FitLogistic(const Examples& examples, const FitSettings& settings) {
  const std::size_t count = examples.labels.size();
  const std::size_t width = examples.features.empty() ? 0 : examples.features.front().size();
  std::vector<double> weights(width, 0.0);
  // The features that are not 0 everywhere.
  std::vector<std::size_t> used;
  for (std::size_t i = 0; i < width; ++i)
    if (std::any_of(examples.features.begin(), examples.features.end(), [i](const auto& row) { return row[i] != 0; }))
      used.push_back(i);
  const std::size_t d = used.size();
  if (count == 0 || d == 0) return weights;

  // The second moments M = X'X / n of the used features, and L with L L' = M (a trace's
  // millionth added to the diagonal keeps L invertible when features are dependent).
  Matrix moments(d, std::vector<double>(d, 0.0));
  for (const std::vector<double>& row : examples.features)
    for (std::size_t a = 0; a < d; ++a)
      for (std::size_t b = 0; b <= a; ++b) moments[a][b] += row[used[a]] * row[used[b]] / double(count);
  double trace = 0;
  for (std::size_t a = 0; a < d; ++a) trace += moments[a][a];
  for (std::size_t a = 0; a < d; ++a) moments[a][a] += 1e-6 * trace / double(d);
  const Matrix lower = Cholesky(moments);

  // Whitened, z = L^-1 x has second moments of the identity: the loss's curvature is at most
  // a quarter, so steps of 4 descend in every direction.
  std::vector<std::vector<double>> whitened;
  for (const std::vector<double>& row : examples.features) {
    std::vector<double> x(d);
    for (std::size_t a = 0; a < d; ++a) x[a] = row[used[a]];
    whitened.push_back(SolveLower(lower, x));
  }
  std::vector<double> theta(d, 0.0), gradient(d);
  for (int iteration = 0; iteration < settings.iterations; ++iteration) {
    for (std::size_t a = 0; a < d; ++a) gradient[a] = settings.l2 * theta[a];
    for (std::size_t n = 0; n < count; ++n) {
      const double error = (Sigmoid(Dot(whitened[n], theta)) - examples.labels[n]) / double(count);
      for (std::size_t a = 0; a < d; ++a) gradient[a] += error * whitened[n][a];
    }
    for (std::size_t a = 0; a < d; ++a) theta[a] -= 4 * gradient[a];
  }
  // θ·z = θ·L^-1 x: the weights on x are L'^-1 θ.
  const std::vector<double> back = SolveUpperTransposed(lower, theta);
  for (std::size_t a = 0; a < d; ++a) weights[used[a]] = back[a];
  return weights;
}

}  // namespace tuning
