// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// kb-tune's command line.
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "tools/tuning/sampled_games.h"

namespace tuning {

struct TuneOptions {
  PlaySettings play;
  std::string outFile;  // where to write the samples, when given
  std::string inFile;   // the samples to fit instead of playing games, when given
  std::vector<std::size_t> features;  // places in computer::kEvalFeatures
};

std::variant<TuneOptions, std::string> ParseTuneArguments(int argc, const char* const* argv);

// The command line that gives the options, with every setting written out.
std::string CommandLine(const TuneOptions& options);

extern const char* const kTuneUsage;

}  // namespace tuning
