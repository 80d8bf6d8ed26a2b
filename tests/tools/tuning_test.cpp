// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kb-tune's parts: the logistic fit on data of known weights, the weights fitted to labelled
// positions, the games' samples, their file, and the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "computer/evaluation_features.h"
#include "tests/support/position_setup.h"
#include "tools/tuning/logistic_fit.h"
#include "tools/tuning/samples_file.h"
#include "tools/tuning/tune_options.h"
#include "tools/tuning/weight_fit.h"

namespace {

using tuning::Examples;
using tuning::Sample;

// Labels drawn with the chances that the weights give, for features of different scales and
// one that is always 0.
Examples Synthetic(const std::vector<double>& truth, int count, std::uint32_t seed) {
  // A fixed seed makes the labels, and with them the fitted weights, repeat from run to run.
  std::mt19937 rng(seed);
  std::normal_distribution<double> normal;
  Examples e;
  for (int n = 0; n < count; ++n) {
    // The scales are 10, 1 and 3; the fourth feature is always 0, so no label depends on it.
    const std::vector<double> x{normal(rng) * 10, normal(rng), normal(rng) * 3, 0.0};
    double z = 0;
    for (std::size_t i = 0; i < x.size(); ++i) z += truth[i] * x[i];
    e.features.push_back(x);
    // The label is 1 with the logistic chance of z: z = 0 gives an even chance, z = 2 about 0.88.
    e.labels.push_back(std::bernoulli_distribution(1 / (1 + std::exp(-z)))(rng) ? 1.0 : 0.0);
  }
  return e;
}

TEST(LogisticFit, RecoversTheWeightsThatMadeTheLabels) {
  // With feature 0 spread ten times wider, its weight of 0.1 moves z about as much as -0.8 on
  // feature 1.
  const std::vector<double> truth{0.1, -0.8, 0.4, 0.0};
  const Examples training = Synthetic(truth, 20000, 3), heldOut = Synthetic(truth, 5000, 4);
  const std::vector<double> fitted = tuning::FitLogistic(training);
  ASSERT_EQ(fitted.size(), truth.size());
  for (std::size_t i = 0; i < truth.size(); ++i)
    EXPECT_NEAR(fitted[i], truth[i], 0.1 * std::abs(truth[i]) + 1e-9) << "feature " << i;
  const double untrained = tuning::LogLoss(heldOut, {0, 0, 0, 0});
  // All-zero weights give every example the chance 1/2, so the log loss is ln 2 whatever the
  // labels.
  EXPECT_NEAR(untrained, std::log(2.0), 1e-12);
  EXPECT_LT(tuning::LogLoss(heldOut, fitted), untrained - 0.1);
  // The fit minimises training loss, so it should beat even the weights that drew the labels on
  // that same data.
  EXPECT_LT(tuning::LogLoss(training, fitted), tuning::LogLoss(training, truth));
}

// Random positions of all sizes and shares of bubbles, labelled by a win drawn with the chance
// that some weights give (1 / (1 + e^(-evaluation / 150))), ten positions a game; or the other way round.
std::vector<Sample> LabelledBy(const computer::EvalWeights& truth, int count, bool inverted) {
  std::mt19937 rng(11);
  std::vector<Sample> samples;
  for (int n = 0; n < count; ++n) {
    // Board sizes cycle with n % 3: 7×7, 13×9, 19×12.
    const auto [columns, rows] = std::vector<std::pair<int, int>>{{7, 7}, {13, 9}, {19, 12}}[std::size_t(n % 3)];
    // n % 11 runs fill from 0.2 to 0.95 (at 10: 0.2 + 0.75); n % 7 runs the Blue share from 0.3 to
    // 0.7.
    const double fill = 0.2 + 0.75 * double(n % 11) / 10, blue = 0.3 + 0.4 * double(n % 7) / 6;
    rules::Position p = test_positions::RandomPosition(columns, rows, fill, rules::Player(n % 2), rng, blue);
    // An evaluation of 150 gives 1 / (1 + e^-1), about 0.73.
    const double win = 1 / (1 + std::exp(-computer::Evaluate(p, truth) / 150.0));
    // Comparing with != flips the drawn outcome when inverted is true.
    const bool won = std::bernoulli_distribution(win)(rng) != inverted;
    // n / 10 is the game number, which groups ten consecutive positions into one game.
    samples.push_back({n / 10, p, won ? 1.0 : 0.0});
  }
  return samples;
}

TEST(WeightFit, FindsTheWeightsThatMadeTheLabelsWithBubblesAtAHundred) {
  computer::EvalWeights truth;
  truth.edge = -60;
  const std::vector<Sample> samples = LabelledBy(truth, 6000, false);
  // Indices 0, 1, 2, 4 and 7 are bubble, exposed, bestGain, edge and threat in the order of the
  // file header tested below.
  const auto result = tuning::FitWeights(samples, {0, 1, 2, 4, 7});
  ASSERT_TRUE(std::holds_alternative<tuning::WeightFit>(result)) << std::get<std::string>(result);
  const tuning::WeightFit& fit = std::get<tuning::WeightFit>(result);
  EXPECT_EQ(fit.training, 4800);  // games 0-3 of every five, ten positions each
  EXPECT_EQ(fit.heldOut, 1200);
  // Bubble is compared exactly, since the other weights are scaled to it.
  EXPECT_EQ(fit.weights.bubble, 100);
  EXPECT_NEAR(fit.weights.exposed, 35, 10);
  EXPECT_NEAR(fit.weights.bestGain, 80, 10);
  EXPECT_NEAR(fit.weights.edge, -60, 10);
  EXPECT_NEAR(fit.weights.threat, 0, 8);
  // Member pointers walk the four features left out of the fit; each must come back as 0.
  for (int computer::EvalWeights::*notFitted :
       {&computer::EvalWeights::settled, &computer::EvalWeights::corner, &computer::EvalWeights::mobility,
        &computer::EvalWeights::parity})
    EXPECT_EQ(fit.weights.*notFitted, 0);
  // Today's weights lack the edge: the fit does better, on the positions held out too.
  EXPECT_LT(fit.fitted.training, fit.today.training - 0.02);
  // The rounded weights are checked on held-out positions, where they are used, against today's.
  EXPECT_LT(fit.rounded.heldOut, fit.today.heldOut - 0.02);
  // Leaving out a feature that made the labels costs; leaving out the threat, which did not, hardly.
  ASSERT_EQ(fit.without.size(), 4u);
  for (const auto& [feature, loss] : fit.without) {
    const std::string_view name = computer::kEvalFeatures[feature].name;
    // Threat had weight 0 in the truth, so dropping it may only barely change held-out loss;
    // dropping any other fitted feature must raise it by more than 0.002.
    if (name == "threat") EXPECT_LT(loss, fit.fitted.heldOut + 0.001);
    else EXPECT_GT(loss, fit.fitted.heldOut + 0.002) << name;
  }
}

TEST(WeightFit, RefusesWhatGivesNoScale) {
  // Inverted labels make more bubbles mean losing, which the fit refuses.
  const auto inverted = tuning::FitWeights(LabelledBy(computer::EvalWeights{}, 300, true), {0, 1});
  ASSERT_TRUE(std::holds_alternative<std::string>(inverted));
  EXPECT_EQ(std::get<std::string>(inverted), "the data gives the bubbles no positive weight");
  // Feature indices 1 and 2 leave out bubble, index 0.
  const auto noBubbles = tuning::FitWeights(LabelledBy(computer::EvalWeights{}, 300, false), {1, 2});
  ASSERT_TRUE(std::holds_alternative<std::string>(noBubbles));
  EXPECT_EQ(std::get<std::string>(noBubbles), "the features fitted must include bubble");
}

TEST(SampledGames, AreTheSameFromTheSameSeedAndLabelledForTheSideToMove) {
  // The label is 1 when the side to move in the sample won, 0 when it lost and 0.5 on a draw.
  EXPECT_EQ(tuning::Label(rules::kBlue, rules::Outcome::BlueWins), 1.0);
  EXPECT_EQ(tuning::Label(rules::kGreen, rules::Outcome::BlueWins), 0.0);
  EXPECT_EQ(tuning::Label(rules::kBlue, rules::Outcome::GreenWins), 0.0);
  EXPECT_EQ(tuning::Label(rules::kGreen, rules::Outcome::GreenWins), 1.0);
  EXPECT_EQ(tuning::Label(rules::kGreen, rules::Outcome::Draw), 0.5);

  // Four games at depth 1 on two small boards keep the test quick.
  tuning::PlaySettings settings;
  settings.seed = 9;
  settings.games = 4;
  settings.sizes = {{5, 5}, {6, 4}};
  settings.depth = 1;
  settings.share = 0.5;
  std::ostringstream progress;
  // Both runs share the progress stream; only the samples are compared.
  const std::vector<Sample> a = tuning::PlaySamples(settings, progress), b = tuning::PlaySamples(settings, progress);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GT(a.size(), 8u);
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].game, b[i].game);
    EXPECT_TRUE(a[i].position == b[i].position) << i;
    EXPECT_EQ(a[i].label, b[i].label);
    // One game, one result: the labels of its two sides add up to 1.
    for (std::size_t j = 0; j < i; ++j) {
      if (a[j].game != a[i].game) continue;
      // Two samples of one game with the same mover need equal labels; with opposite movers their
      // labels sum to 1, e.g. Blue won gives 1 and Green 0.
      EXPECT_EQ(a[i].label + (a[i].position.ToMove() == a[j].position.ToMove() ? 1 - a[j].label : a[j].label), 1.0);
    }
  }
  // The first game uses the first size and the last game the second.
  EXPECT_EQ(a.front().position.Shape().Columns(), 5);
  EXPECT_EQ(a.back().position.Shape().Columns(), 6);
  EXPECT_NE(progress.str().find("game 4/4: "), std::string::npos);
}

TEST(SamplesFile, ReadsBackWhatItWroteAndNamesTheBadLine) {
  std::mt19937 rng(5);
  // Game numbers need not be consecutive; the three labels cover win, draw and loss.
  const std::vector<Sample> samples{
      {0, test_positions::Drawn({"BBG..", "BB...", "....G"}, rules::kGreen), 1.0},
      {3, test_positions::RandomPosition(19, 12, 0.5, rules::kBlue, rng), 0.5},
      {12, test_positions::RandomPosition(7, 7, 0.9, rules::kGreen, rng), 0.0},
  };
  std::stringstream file;
  tuning::WriteSamples(file, samples);
  const std::string text = file.str();
  EXPECT_EQ(text.substr(0, text.find('\n') + 1),
            "game,position,label,bubble,exposed,bestGain,settled,edge,corner,mobility,threat,parity\n");
  // The position as the engine protocol writes it, then the label and the nine features.
  const std::string first = text.substr(text.find('\n') + 1, text.find('\n', text.find('\n') + 1) - text.find('\n') - 1);
  // Columns and rows, then the cells row by row with b, g and '.', then the mover; rfind at 0
  // checks the line starts so.
  EXPECT_EQ(first.rfind("0,5 3 bbg..bb.......g g,1,", 0), 0u) << first;
  // Eleven commas give the twelve fields of the header.
  EXPECT_EQ(std::count(first.begin(), first.end(), ','), 11) << first;
  // The stream was only written to, so reading starts at its header.
  const auto back = tuning::ReadSamples(file);
  ASSERT_TRUE(std::holds_alternative<std::vector<Sample>>(back)) << std::get<std::string>(back);
  const std::vector<Sample>& read = std::get<std::vector<Sample>>(back);
  ASSERT_EQ(read.size(), samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    EXPECT_EQ(read[i].game, samples[i].game);
    EXPECT_TRUE(read[i].position == samples[i].position) << i;
    EXPECT_EQ(read[i].label, samples[i].label);
  }
  for (const auto& [bad, error] : std::vector<std::pair<std::string, std::string>>{
           {"", "line 1: not a samples file"},
           {"game,position\n", "line 1: not a samples file"},
           {"game,position,label\n0,3 3 b...g...b b,1\n1,3 3 b...g...b b,2\n", "line 3: not a sample: '1,3 3 b...g...b b,2'"},
           {"game,position,label\n0,3 3 b...g...b b\n", "line 2: not a sample: '0,3 3 b...g...b b'"},
           {"game,position,label\n0,3 3 b...g..b b,1\n", "line 2: not a sample: '0,3 3 b...g..b b,1'"},
           {"game,position,label\n-1,3 3 b...g...b b,1\n", "line 2: not a sample: '-1,3 3 b...g...b b,1'"},
       }) {
    std::istringstream in(bad);
    const auto refused = tuning::ReadSamples(in);
    ASSERT_TRUE(std::holds_alternative<std::string>(refused)) << bad;
    EXPECT_EQ(std::get<std::string>(refused), error);
  }
}

// Puts the program name in front as argv[0], as the parser expects.
std::variant<tuning::TuneOptions, std::string> Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "kb-tune");
  return tuning::ParseTuneArguments(int(args.size()), args.data());
}

TEST(TuneOptions, TakesEachOptionAndWritesTheCommandLineBack) {
  const auto defaults = Parse({});
  ASSERT_TRUE(std::holds_alternative<tuning::TuneOptions>(defaults));
  // Options left unset, such as --out, are absent from the written line.
  EXPECT_EQ(tuning::CommandLine(std::get<tuning::TuneOptions>(defaults)),
            "kb-tune --seed 1 --games 200 --sizes 7x7,13x9,19x12 --depth 3 --features "
            "bubble,exposed,bestGain,settled,edge,corner,mobility,threat,parity");
  // The largest 32-bit seed is accepted, and the features keep the order they were given in.
  const auto given = Parse({"--seed", "4294967295", "--games", "7", "--sizes", "3x3,19x12", "--depth", "3", "--out",
                            "a.csv", "--features", "threat,bubble"});
  ASSERT_TRUE(std::holds_alternative<tuning::TuneOptions>(given)) << std::get<std::string>(given);
  EXPECT_EQ(tuning::CommandLine(std::get<tuning::TuneOptions>(given)),
            "kb-tune --seed 4294967295 --games 7 --sizes 3x3,19x12 --depth 3 --out a.csv --features threat,bubble");
  const auto fromFile = Parse({"--in", "a.csv", "--features", "bubble,parity"});
  ASSERT_TRUE(std::holds_alternative<tuning::TuneOptions>(fromFile));
  // With --in, the options for playing games are not written back.
  EXPECT_EQ(tuning::CommandLine(std::get<tuning::TuneOptions>(fromFile)), "kb-tune --in a.csv --features bubble,parity");

  for (const auto& [args, error] : std::vector<std::pair<std::vector<const char*>, std::string>>{
           {{"--games"}, "option --games needs a value"},
           {{"--games", "0"}, "--games wants a number from 1 to 100000, not '0'"},
           {{"--depth", "7"}, "--depth wants a number from 1 to 6, not '7'"},
           {{"--seed", "-1"}, "--seed wants a number from 0 to 4294967295, not '-1'"},
           {{"--sizes", "7x7,2x5"}, "--sizes wants boards CxR separated by commas, 3-19 columns and 3-12 rows, not '7x7,2x5'"},
           {{"--sizes", "7x7,"}, "--sizes wants boards CxR separated by commas, 3-19 columns and 3-12 rows, not '7x7,'"},
           {{"--features", "bubble,edges"}, "--features wants names of features separated by commas, each once, not 'bubble,edges'"},
           {{"--features", "bubble,edge,bubble"}, "--features wants names of features separated by commas, each once, not 'bubble,edge,bubble'"},
           {{"--features", "edge,corner"}, "--features must include bubble, the unit of the weights, not 'edge,corner'"},
           {{"--out", ""}, "--out wants a file name, not ''"},
           {{"--fast", "1"}, "unknown option '--fast'"},
           {{"stray"}, "unknown option 'stray'"},
       }) {
    // Each case has a single fault, so the message must name just that one.
    const auto refused = Parse(args);
    ASSERT_TRUE(std::holds_alternative<std::string>(refused)) << error;
    EXPECT_EQ(std::get<std::string>(refused), error);
  }
}

}  // namespace
