// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/tuning/samples_file.h"

#include "computer/evaluation_features.h"
#include "protocol/messages.h"

namespace tuning {

namespace {

// PositionLine begins with this word. WriteSamples drops it, and SampleOf parses the position
// words without it.
constexpr std::string_view kPositionWord = "position ";

// Only the three spellings WriteSamples produces are accepted, so "1.0" or "0.50" make the line
// fail.
std::optional<double> LabelNamed(std::string_view text) {
  if (text == "1") return 1.0;
  if (text == "0.5") return 0.5;
  if (text == "0") return 0.0;
  return std::nullopt;
}

// The sample of a line, or nothing.
std::optional<Sample> SampleOf(std::string_view line) {
  // The fields are split at the first three commas: the game comes before a, the position lies
  // between a and b, and the label runs from b to c or to the line's end. In "7,<position>,1,3,…"
  // this gives game 7 and label "1"; the feature columns after c are never read.
  const std::size_t a = line.find(','), b = line.find(',', a + 1), c = line.find(',', b + 1);
  if (a == std::string_view::npos || b == std::string_view::npos) return std::nullopt;
  const auto game = protocol::ParseNumber(line.substr(0, a), 0, 1'000'000'000);
  const auto position = protocol::ParsePosition(protocol::Words(line.substr(a + 1, b - a - 1)));
  const auto label = LabelNamed(line.substr(b + 1, c == std::string_view::npos ? c : c - b - 1));
  if (!game || !position || !label) return std::nullopt;
  return Sample{int(*game), *position, *label};
}

}  // namespace

void WriteSamples(std::ostream& out, const std::vector<Sample>& samples) {
  out << "game,position,label";
  for (const computer::EvalFeature& f : computer::kEvalFeatures) out << ',' << f.name;
  out << '\n';
  for (const Sample& s : samples) {
    out << s.game << ',' << protocol::PositionLine(s.position).substr(kPositionWord.size()) << ','
        << (s.label == 0.5 ? "0.5" : s.label > 0.5 ? "1" : "0");
    // The feature columns are for other readers; ReadSamples recomputes nothing from them.
    for (int value : computer::EvalFeatures(s.position)) out << ',' << value;
    out << '\n';
  }
}

std::variant<std::vector<Sample>, std::string> ReadSamples(std::istream& in) {
  std::vector<Sample> samples;
  std::string line;
  // The header is checked only by its prefix, so files whose feature columns differ still read.
  if (!std::getline(in, line) || line.rfind("game,position,label", 0) != 0) return "line 1: not a samples file";
  for (int number = 2; std::getline(in, line); ++number) {
    const auto sample = SampleOf(line);
    if (!sample) return "line " + std::to_string(number) + ": not a sample: " + protocol::Quoted(line);
    samples.push_back(*sample);
  }
  return samples;
}

}  // namespace tuning
