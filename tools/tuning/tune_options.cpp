// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/tuning/tune_options.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "computer/evaluation_features.h"
#include "protocol/messages.h"

namespace tuning {

// The ranges and defaults here must agree with Take and ParseTuneArguments, because the error
// messages repeat the same bounds; of the defaults listed, only games, sizes and features are set
// in ParseTuneArguments.
const char* const kTuneUsage =
    "usage: kb-tune [--seed S] [--games N] [--sizes CxR,...] [--depth D] [--out FILE] [--in FILE]\n"
    "               [--features NAME,...]\n"
    "Plays the search against itself from random openings, labels sampled positions by the games'\n"
    "results and fits the evaluation's weights to them by logistic regression.\n"
    "  --seed S             the openings and the sampling, 0 to 4294967295 (1)\n"
    "  --games N            games to play, 1 to 100000 (200)\n"
    "  --sizes CxR,...      the boards, taken in turn, 3-19 columns and 3-12 rows (7x7,13x9,19x12)\n"
    "  --depth D            how deep both sides search, 1 to 6 (3)\n"
    "  --out FILE           write the sampled positions and their labels to FILE as CSV\n"
    "  --in FILE            fit the positions of a file written by --out instead of playing\n"
    "  --features NAME,...  the features to fit, bubble among them (all): bubble, exposed,\n"
    "                       bestGain, settled, edge, corner, mobility, threat, parity\n";

namespace {

// Splits at every comma and keeps empty parts, so "a,,b" gives "a", "", "b" and an empty text
// gives one empty part; judging those parts is left to the callers' parsers.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    // When no comma is left, comma is npos, and the huge length makes substr take the rest of the
    // text.
    parts.push_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

// Each part must be columns, an 'x', then rows, each in its range; for example "7x7,13x9" gives
// {7,7} and {13,9}, while a single bad part such as "20x9" or "7-7" fails the whole list.
std::optional<std::vector<std::pair<int, int>>> SizesNamed(std::string_view text) {
  std::vector<std::pair<int, int>> sizes;
  for (std::string_view size : Split(text)) {
    const std::size_t x = size.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto columns = protocol::ParseNumber(size.substr(0, x), 3, 19);
    const auto rows = protocol::ParseNumber(size.substr(x + 1), 3, 12);
    if (!columns || !rows) return std::nullopt;
    sizes.emplace_back(int(*columns), int(*rows));
  }
  return sizes;
}

// Names become places in computer::kEvalFeatures, kept in the order given; a repeated name fails
// the whole list, so every place appears at most once.
std::optional<std::vector<std::size_t>> FeaturesNamed(std::string_view text) {
  std::vector<std::size_t> features;
  for (std::string_view name : Split(text)) {
    const auto f = computer::EvalFeatureNamed(name);
    if (!f || std::find(features.begin(), features.end(), *f) != features.end()) return std::nullopt;
    features.push_back(*f);
  }
  return features;
}

// Sets the option from its value; what is wrong with the value otherwise.
std::string Take(TuneOptions& o, const std::string& name, const std::string& value) {
  // Each numeric option gets its own bounds here, and the messages below repeat those bounds.
  const auto number = [&](long long low, long long high) { return protocol::ParseNumber(value, low, high); };
  if (name == "--seed") {
    const auto seed = number(0, 0xFFFFFFFFLL);
    if (!seed) return "--seed wants a number from 0 to 4294967295";
    o.play.seed = std::uint32_t(*seed);
  } else if (name == "--games") {
    const auto games = number(1, 100'000);
    if (!games) return "--games wants a number from 1 to 100000";
    o.play.games = int(*games);
  } else if (name == "--depth") {
    const auto depth = number(1, 6);
    if (!depth) return "--depth wants a number from 1 to 6";
    o.play.depth = int(*depth);
  } else if (name == "--sizes") {
    const auto sizes = SizesNamed(value);
    if (!sizes) return "--sizes wants boards CxR separated by commas, 3-19 columns and 3-12 rows";
    o.play.sizes = *sizes;
  } else if (name == "--features") {
    const auto features = FeaturesNamed(value);
    if (!features) return "--features wants names of features separated by commas, each once";
    // Place 0 is the bubble feature, and FitWeights scales every weight to it, so a list without
    // it is refused here rather than during the fit.
    if (std::find(features->begin(), features->end(), std::size_t{0}) == features->end())
      return "--features must include bubble, the unit of the weights";
    o.features = *features;
  } else if (name == "--out" || name == "--in") {
    // An empty name is refused because an empty outFile or inFile means the option was not given,
    // both here and in CommandLine.
    if (value.empty()) return name + " wants a file name";
    (name == "--out" ? o.outFile : o.inFile) = value;
  } else {
    // This message starts with "unknown", and ParseTuneArguments relies on that to leave off the
    // offending value.
    return "unknown option '" + name + "'";
  }
  return {};
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ",") + part;
  return text;
}

}  // namespace

std::variant<TuneOptions, std::string> ParseTuneArguments(int argc, const char* const* argv) {
  TuneOptions o;
  o.play.games = 200;
  o.play.sizes = {{7, 7}, {13, 9}, {19, 12}};
  for (std::size_t f = 0; f < computer::kEvalFeatures.size(); ++f) o.features.push_back(f);
  // Arguments are read strictly as name and value pairs, so a value is never mistaken for a name;
  // giving an option twice keeps the later value.
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    // A trailing argument with no value is reported as needing one if it starts with "--" (rfind
    // at 0 acts as a starts-with test), and as unknown otherwise.
    if (i + 1 >= argc) return name.rfind("--", 0) == 0 ? "option " + name + " needs a value" : "unknown option '" + name + "'";
    if (std::string error = Take(o, name, argv[i + 1]); !error.empty())
      return error + (error.rfind("unknown", 0) == 0 ? "" : ", not '" + std::string(argv[i + 1]) + "'");
  }
  return o;
}

// With --in, the play settings are left out because no games are played; the features are always
// written in full, so the line repeats the same fit even when the defaults change.
std::string CommandLine(const TuneOptions& o) {
  std::vector<std::string> sizes, features;
  for (const auto& [columns, rows] : o.play.sizes) sizes.push_back(std::to_string(columns) + "x" + std::to_string(rows));
  for (std::size_t f : o.features) features.emplace_back(computer::kEvalFeatures[f].name);
  std::string line = "kb-tune";
  if (!o.inFile.empty()) line += " --in " + o.inFile;
  else
    line += " --seed " + std::to_string(o.play.seed) + " --games " + std::to_string(o.play.games) + " --sizes " +
            Joined(sizes) + " --depth " + std::to_string(o.play.depth);
  if (!o.outFile.empty()) line += " --out " + o.outFile;
  return line + " --features " + Joined(features);
}

}  // namespace tuning
