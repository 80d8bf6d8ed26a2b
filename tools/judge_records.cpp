// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kb-judge: the review's judgement of recorded games (kb-arena --records), move by move, as
// CSV on standard output, for studying where games turn and how the evaluation reads them.
// Not installed. Each position is judged as the review window judges it (computer::JudgeGame,
// fixed depths, so the same on any machine), and described by a few counts the evaluation
// has no terms for: the empty cells only one side reaches, and those neither reaches.
// Usage: kb-judge [--depth D] FILE...   (exit status 2 for a wrong command line, 1 for a
// file that cannot be read as a record)
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "computer/evaluation.h"
#include "computer/game_review.h"
#include "record/record_file.h"

namespace {

// The counts of a position, from Blue's side where they are one side's less the other's.
std::string Describe(const rules::Position& p) {
  const rules::BoardShape& shape = p.Shape();
  const rules::Bits256 empty = p.EmptyCells();
  const rules::Bits256 blue = p.Bubbles(rules::kBlue), green = p.Bubbles(rules::kGreen);
  const rules::Bits256 blueReach = shape.Grow2(blue) & empty, greenReach = shape.Grow2(green) & empty;
  // Bubbles beside an empty cell the opponent reaches: the next move may turn them.
  const int blueOpen = (blue & shape.Grow1(greenReach)).Count(), greenOpen = (green & shape.Grow1(blueReach)).Count();
  const int onlyBlue = blueReach.Without(greenReach).Count(), onlyGreen = greenReach.Without(blueReach).Count();
  const int neither = empty.Without(blueReach | greenReach).Count();
  const int staticValue = computer::ForBlue(computer::Evaluate(p, computer::EvalWeights{}), p.ToMove());
  std::ostringstream out;
  out << double(shape.Cells() - empty.Count()) / shape.Cells() << "," << empty.Count() << "," << p.Count(rules::kBlue)
      << "," << p.Count(rules::kGreen) << "," << blueOpen << "," << greenOpen << "," << onlyBlue << "," << onlyGreen
      << "," << neither << "," << staticValue;
  return out.str();
}

int Judge(const std::string& file, const computer::ReviewSettings& settings, computer::TranspositionTable& table) {
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto read = record::ParseRecord(text);
  if (const auto* refusal = std::get_if<record::Refusal>(&read)) {
    std::cerr << "kb-judge: " << file << ": " << record::Describe(*refusal) << "\n";
    return 1;
  }
  const record::GameRecord& game = std::get<record::GameRecord>(read);
  std::vector<rules::Move> moves;
  for (const record::RecordedMove& m : game.moves) moves.push_back(m.move);
  const auto result = game.Result();
  const std::string outcome = result ? std::string(record::OutcomeName(*result)) : "none";
  const std::atomic<bool> stop{false};
  computer::JudgeGame(game.start, moves, settings, stop, table,
                      [&](std::size_t index, const std::optional<computer::MoveJudgement>& j, int blueValue) {
                        const rules::Position before = game.PositionAt(index);
                        std::cout << file << "," << index << "," << outcome << "," << Describe(before) << "," << blueValue;
                        if (j)
                          std::cout << "," << (j->mover == rules::kBlue ? "Blue" : "Green") << ","
                                    << game.moves[index].player << "," << j->Loss() << "," << j->turned;
                        else
                          std::cout << ",,,,";
                        std::cout << "\n";
                      });
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  computer::ReviewSettings settings;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--depth" && i + 1 < argc) {
      settings.depth = std::atoi(argv[++i]);
      if (settings.depth < 2 || settings.depth > 12) {
        std::cerr << "kb-judge: --depth wants 2 to 12\n";
        return 2;
      }
    } else if (arg.rfind("--", 0) == 0) {
      std::cerr << "kb-judge: unknown option '" << arg << "'\nusage: kb-judge [--depth D] FILE...\n";
      return 2;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) {
    std::cerr << "usage: kb-judge [--depth D] FILE...\n";
    return 2;
  }
  std::cout << "file,ply,result,fill,empty,blue,green,blueOpen,greenOpen,onlyBlue,onlyGreen,neither,staticBlue,"
               "blueValue,mover,player,loss,turned\n";
  computer::TranspositionTable table(settings.tableBytes);
  int status = 0;
  for (const std::string& file : files) status = std::max(status, Judge(file, settings, table));
  return status;
}
