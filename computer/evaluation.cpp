// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/evaluation.h"

#include "computer/evaluation_features.h"

#include <algorithm>
#include <charconv>

namespace computer {

namespace {
// Everything is seen from the player to move: its bubbles are `mine` and the opponent's are
// `theirs`.
Surroundings<rules::Bits256> SurroundingsOf(const rules::Position& pos) {
  return {pos.Shape().Geometry<rules::Bits256>(), pos.Bubbles(pos.ToMove()), pos.Bubbles(rules::Opponent(pos.ToMove()))};
}
}  // namespace

int BestGain(const rules::Position& pos) { return BestGainOf(pos.Shape().Geometry<rules::Bits256>(), SurroundingsOf(pos)); }

int Evaluate(const rules::Position& pos, const EvalWeights& w) {
  return EvaluateOf(pos.Shape().Geometry<rules::Bits256>(), SurroundingsOf(pos), w);
}

std::optional<std::size_t> EvalFeatureNamed(std::string_view name) {
  // The first feature whose name matches exactly; an unknown name gives nothing.
  for (std::size_t i = 0; i < kEvalFeatures.size(); ++i)
    if (kEvalFeatures[i].name == name) return i;
  return std::nullopt;
}

EvalFeatureValues EvalFeatures(const rules::Position& pos) {
  return EvalFeaturesOf(pos.Shape().Geometry<rules::Bits256>(), SurroundingsOf(pos));
}

EvalFeatureValues WeightVector(const EvalWeights& w) {
  EvalFeatureValues v{};
  // Each entry's member pointer reads that weight, so the vector follows kEvalFeatures' order.
  for (std::size_t i = 0; i < kEvalFeatures.size(); ++i) v[i] = w.*kEvalFeatures[i].weight;
  return v;
}

EvalWeights WeightsOf(const EvalFeatureValues& values) {
  EvalWeights w;
  for (std::size_t i = 0; i < kEvalFeatures.size(); ++i) w.*kEvalFeatures[i].weight = values[i];
  return w;
}

std::optional<EvalWeights> WeightsNamed(std::string_view text) {
  EvalWeights w;
  std::size_t index = 0;
  // Running while start ≤ size makes empty text, a trailing comma or ",," yield an empty field and
  // fail; "100,35,80" reads fields 0–3, 4–6 and 7–9, then start reaches 10 and the loop ends.
  for (std::size_t start = 0; start <= text.size(); ++index) {
    // Without another comma, npos is capped to the text's end, closing the last field.
    const std::size_t end = std::min(text.find(',', start), text.size());
    int value = 0;
    const auto [ptr, error] = std::from_chars(text.data() + start, text.data() + end, value);
    // The whole field must be digits, with no sign but '-', so "1x" or " 1" fails.
    if (index >= kEvalFeatures.size() || error != std::errc() || ptr != text.data() + end || start == end ||
        value < -kMaxWeight || value > kMaxWeight)
      return std::nullopt;
    w.*kEvalFeatures[index].weight = value;
    start = end + 1;
  }
  return w;
}

std::string WeightsText(const EvalWeights& w) {
  std::string text;
  // A comma goes before every value but the first; all nine weights are written.
  for (const EvalFeature& f : kEvalFeatures) text += (text.empty() ? "" : ",") + std::to_string(w.*f.weight);
  return text;
}

}  // namespace computer
