// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kb-engine: the computer's levels behind the engine protocol, on standard input and output,
// for any controller (kb-arena, the game's --engine, or another program). Installed with the
// game as kalmex-bubbles-engine. Exit status 2 for a wrong command line.
#include <iostream>
#include <string>

#include "computer/evaluation_features.h"
#include "engine_program/engine_server.h"
#include "protocol/messages.h"

namespace {

// After "usage: " and the program's name. The weights' names and defaults come from the
// evaluation, so the text follows it.
std::string Usage() {
  std::string names;
  for (const computer::EvalFeature& f : computer::kEvalFeatures) names += (names.empty() ? "" : ",") + std::string(f.name);
  return " [--level LEVEL] [--seed S] [--weights W,...]\n"
         "  --level LEVEL    easy, normal, hard or expert (expert)\n"
         "  --seed S         where the level's draws start at every newgame, 0 to 4294967295 (1)\n"
         "  --weights W,...  the weights Hard and Expert evaluate with, in hundredths of a bubble, in the order\n"
         "                   " + names + "; those left\n"
         "                   out keep their defaults (" + computer::WeightsText(computer::EvalWeights{}) + ")\n"
         "Speaks the engine protocol on standard input and output.\n";
}

// The name the program was started under, without its folder.
std::string ProgramName(const char* argv0) {
  const std::string path = argv0 ? argv0 : "kb-engine";
  return path.substr(path.rfind('/') + 1);
}

// The options, or why they are wrong.
std::string Parse(int argc, char** argv, engine_program::ServerOptions& options) {
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i];
    if (name != "--level" && name != "--seed" && name != "--weights") return "unknown option '" + name + "'";
    if (i + 1 >= argc) return "option " + name + " needs a value";
    const std::string value = argv[i + 1];
    if (name == "--level") {
      const auto level = computer::LevelNamed(value);
      if (!level) return "unknown level '" + value + "' (easy, normal, hard or expert)";
      options.level = *level;
    } else if (name == "--weights") {
      const auto weights = computer::WeightsNamed(value);
      if (!weights)
        return "--weights wants up to " + std::to_string(computer::kEvalFeatures.size()) + " whole numbers from " +
               std::to_string(-computer::kMaxWeight) + " to " + std::to_string(computer::kMaxWeight) +
               " separated by commas, not '" + value + "'";
      options.weights = *weights;
    } else {
      const auto seed = protocol::ParseNumber(value, 0, 0xFFFFFFFFLL);
      if (!seed) return "--seed wants a number from 0 to 4294967295, not '" + value + "'";
      options.seed = std::uint32_t(*seed);
    }
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const std::string name = ProgramName(argv[0]);
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::cout << "usage: " << name << Usage();
    return 0;
  }
  engine_program::ServerOptions options;
  if (const std::string error = Parse(argc, argv, options); !error.empty()) {
    std::cerr << name << ": " << error << "\n" << "usage: " << name << Usage();
    return 2;
  }
  engine_program::EngineServer server(options, std::cout);
  std::string line;
  // The end of the input counts as quit.
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!server.Handle(line)) break;
  }
  return 0;
}
