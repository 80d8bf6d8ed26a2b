// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kb-tune: fits the evaluation's weights to the results of games (docs/COMPUTER.md, "Tuning
// the evaluation"). Not installed. Exit status 2 for a wrong command line, 1 when the samples
// cannot be read or written or give no fit.
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "computer/evaluation_features.h"
#include "tools/tuning/samples_file.h"
#include "tools/tuning/tune_options.h"
#include "tools/tuning/weight_fit.h"

namespace {

// One row of the loss table: the label left-aligned in 38 columns, then the training and held-out
// losses right-aligned with four decimals, so the figures line up under the header that PrintFit
// prints; std::fixed and the precision stay set on the stream afterwards.
void PrintLosses(std::ostream& out, const char* what, const tuning::Losses& l) {
  out << "  " << std::left << std::setw(38) << what << std::right << std::fixed << std::setprecision(4) << std::setw(9)
      << l.training << std::setw(10) << l.heldOut << "\n";
}

void PrintFit(std::ostream& out, const tuning::TuneOptions& options, const tuning::WeightFit& fit) {
  out << CommandLine(options) << "\n";
  out << "positions: " << fit.training << " for training, " << fit.heldOut << " held out (the games n with n % 5 = 4)\n";
  out << "log loss                                 training  held out\n";
  PrintLosses(out, "today's weights, scale fitted", fit.today);
  PrintLosses(out, "fitted weights", fit.fitted);
  PrintLosses(out, "fitted weights rounded, scale fitted", fit.rounded);
  out << "held-out log loss of a fit without\n";
  // Each entry pairs a feature's index into kEvalFeatures with a held-out loss, and the index
  // picks the name; these losses print with the four decimals left set by PrintLosses.
  for (const auto& [feature, loss] : fit.without)
    out << "  " << std::left << std::setw(38) << computer::kEvalFeatures[feature].name << std::right << std::setw(19)
        << loss << "\n";
  // The weights are printed twice. The first form is a designated initializer, each field read
  // through its member pointer in kEvalFeatures order, so it can be pasted into code. The second
  // is the engine's command line.
  out << "EvalWeights{";
  for (std::size_t i = 0; i < computer::kEvalFeatures.size(); ++i)
    out << (i ? ", " : "") << "." << computer::kEvalFeatures[i].name << " = " << fit.weights.*computer::kEvalFeatures[i].weight;
  out << "}\n";
  out << "kb-engine --weights " << computer::WeightsText(fit.weights) << "\n";
}

// The samples of the file or of the games the options ask for; nothing when the file cannot be read.
std::optional<std::vector<tuning::Sample>> Samples(const tuning::TuneOptions& options) {
  // With no input file the games are played here; their progress goes to standard error, which
  // keeps standard output for the fit alone.
  if (options.inFile.empty()) return tuning::PlaySamples(options.play, std::cerr);
  std::ifstream in(options.inFile);
  if (!in) {
    std::cerr << "kb-tune: cannot read " << options.inFile << "\n";
    return std::nullopt;
  }
  auto read = tuning::ReadSamples(in);
  if (const auto* error = std::get_if<std::string>(&read)) {
    std::cerr << "kb-tune: " << options.inFile << ", " << *error << "\n";
    return std::nullopt;
  }
  // Moving the variant moves the vector out of it rather than copying every sample.
  return std::get<std::vector<tuning::Sample>>(std::move(read));
}

bool Write(const std::string& file, const std::vector<tuning::Sample>& samples) {
  std::ofstream out(file);
  tuning::WriteSamples(out, samples);
  // Closing before the check lets a failed final flush show up in the stream's state; a file that
  // never opened fails the same check.
  out.close();
  if (out) return true;
  std::cerr << "kb-tune: cannot write " << file << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // --help is honoured only as the sole argument; anywhere else it reaches ParseTuneArguments like
  // any other word.
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::cout << tuning::kTuneUsage;
    return 0;
  }
  const auto parsed = tuning::ParseTuneArguments(argc, argv);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::cerr << "kb-tune: " << *error << "\n" << tuning::kTuneUsage;
    return 2;
  }
  const tuning::TuneOptions& options = std::get<tuning::TuneOptions>(parsed);
  const auto samples = Samples(options);
  // The samples are written before fitting, so the file is kept even when the fit fails; a failed
  // write stops with status 1 and no fit is run.
  if (!samples || (!options.outFile.empty() && !Write(options.outFile, *samples))) return 1;
  const auto fit = tuning::FitWeights(*samples, options.features);
  if (const auto* error = std::get_if<std::string>(&fit)) {
    std::cerr << "kb-tune: " << *error << "\n";
    return 1;
  }
  PrintFit(std::cout, options, std::get<tuning::WeightFit>(fit));
  return 0;
}
