// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The evaluation's terms: worked out by hand on drawn boards, the same in either width of
// cell set, the evaluation their weighted sum; and the weights as a command line gives them.
#include <gtest/gtest.h>

#include <random>

#include "computer/evaluation_features.h"
#include "tests/support/position_setup.h"

namespace {

using computer::EvalFeatureValues;
using test_positions::Drawn;

struct HandWorked {
  const char* name;
  rules::Position position;
  // bubble, exposed, bestGain, settled, edge, corner, mobility, threat, parity
  EvalFeatureValues features;
};

TEST(EvaluationFeatures, AreThoseWorkedOutByHand) {
  const HandWorked cases[] = {
      // Blue's corner block: (0,0) is walled in; Green can clone beside it into c2 and win 2.
      {"opening block",
       Drawn({"BBG..",
              "BB...",
              ".....",
              ".....",
              "....G"},
             rules::kBlue),
       {2, -1, 2, 1, 1, 0, -2, -3, 0}},
      // Nearly full, Green to move: empty regions of 1, 1 and 2 cells.
      {"nearly full",
       Drawn({"BBBG.",
              "BB.GG",
              "BBBGG",
              "GGGG.",
              "GGGG."},
             rules::kGreen),
       {5, -2, 6, 3, 3, 0, 3, -4, 1}},
      // The same colours with Blue to move: every difference turns round, the gains do not.
      {"nearly full, Blue",
       Drawn({"BBBG.",
              "BB.GG",
              "BBBGG",
              "GGGG.",
              "GGGG."},
             rules::kBlue),
       {-5, 2, 4, -3, -3, 0, -3, -6, 1}},
      // Eleven empty cells, one more than the parity counts.
      {"eleven empty",
       Drawn({"B....",
              ".....",
              "..GGG",
              "GGGGG",
              "GGGGG"},
             rules::kBlue),
       {-12, 4, 4, -7, -7, -1, -3, -2, 0}},
  };
  for (const HandWorked& c : cases) {
    const EvalFeatureValues got = computer::EvalFeatures(c.position);
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_EQ(got[i], c.features[i]) << c.name << ": " << computer::kEvalFeatures[i].name;
  }
}

// The search evaluates in 64-bit sets on the small boards, kb-tune in 256-bit ones; and the
// evaluation is the weighted sum of the features, with any weights.
TEST(EvaluationFeatures, AgreeInBothSetWidthsAndMakeTheEvaluation) {
  std::mt19937 rng(41);
  std::uniform_int_distribution<int> weight(-200, 200);
  for (const auto& [columns, rows] : {std::pair{3, 3}, {5, 5}, {7, 7}, {8, 8}, {13, 9}, {19, 12}}) {
    for (int i = 0; i < 60; ++i) {
      const double fill = 0.1 + 0.89 * double(i % 10) / 9;
      const rules::Position p = test_positions::RandomPosition(columns, rows, fill, rules::Player(i % 2), rng);
      const EvalFeatureValues features = computer::EvalFeatures(p);
      if (p.Shape().FitsIn64()) {
        const auto& g = p.Shape().Geometry<rules::Bits64>();
        const computer::Surroundings<rules::Bits64> s(g, rules::Bits64::Of(p.Bubbles(p.ToMove())),
                                                      rules::Bits64::Of(p.Bubbles(rules::Opponent(p.ToMove()))));
        ASSERT_EQ(computer::EvalFeaturesOf(g, s), features) << columns << " x " << rows << ", position " << i;
      }
      EvalFeatureValues w{};
      for (int& v : w) v = weight(rng);
      int sum = 0;
      for (std::size_t f = 0; f < w.size(); ++f) sum += w[f] * features[f];
      ASSERT_EQ(computer::Evaluate(p, computer::WeightsOf(w)), sum) << columns << " x " << rows << ", position " << i;
    }
  }
}

TEST(EvaluationFeatures, WeightsAreReadFromACommaSeparatedList) {
  const computer::EvalWeights defaults;
  const auto some = computer::WeightsNamed("120,-7");
  ASSERT_TRUE(some.has_value());
  EXPECT_EQ(computer::WeightsText(*some), "120,-7,80,0,0,0,0,0,0");
  const auto all = computer::WeightsNamed("1,2,3,4,5,6,7,8,-100000");
  ASSERT_TRUE(all.has_value());
  EXPECT_EQ(computer::WeightsText(*all), "1,2,3,4,5,6,7,8,-100000");
  EXPECT_EQ(computer::WeightsText(*computer::WeightsNamed(computer::WeightsText(defaults))), "100,35,80,0,0,0,0,0,0");
  for (const char* bad : {"", ",", "100,", ",35", "100,,80", "1,2,3,4,5,6,7,8,9,10", "abc", "12a", "+5", " 5",
                          "100001", "-100001", "99999999999"})
    EXPECT_FALSE(computer::WeightsNamed(bad).has_value()) << "'" << bad << "'";
}

}  // namespace
