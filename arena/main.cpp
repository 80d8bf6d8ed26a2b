// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kb-arena: plays the computer's levels and engine programs against each other without
// windows and prints the result. Exit status 2 for a wrong command line, 1 when a game fails
// (an engine's failure is no such thing: it loses that game by forfeit).
#include <cstdio>
#include <iostream>

#include "arena/elo.h"
#include "arena/options.h"

namespace {

void PrintThinkTimes(const std::string& side, const std::string& name, const arena::ThinkTimes& t) {
  std::printf("think time %s (%s): %d moves, mean %.1f ms, median %.1f ms, 99th percentile %.1f ms, max %.1f ms "
              "(processor time max %.1f ms)\n",
              side.c_str(), name.c_str(), t.Moves(), t.MeanMs(), t.PercentileMs(0.5), t.PercentileMs(0.99), t.MaxMs(),
              t.MaxCpuMs());
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = arena::ParseArguments(argc, argv);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::cerr << "kb-arena: " << *error << "\n" << arena::kUsage;
    return 2;
  }
  const arena::MatchSettings& s = std::get<arena::MatchSettings>(parsed);
  std::cerr << s.a.Name() << " vs " << s.b.Name() << ": " << s.games << " games on " << s.columns << "x" << s.rows
            << ", seed " << s.seed << ", " << s.jobs << " at once" << std::endl;
  try {
    const arena::MatchResult r = arena::RunMatch(s, std::cerr);
    PrintThinkTimes("A", s.a.Name(), r.a);
    PrintThinkTimes("B", s.b.Name(), r.b);
    // An engine program's answer must reach the controller within its movetime.
    if (s.moveMs > 0 && (s.a.IsEngine() || s.b.IsEngine()))
      std::printf("moves that took longer than %d ms: A %d of %d, B %d of %d\n", s.moveMs, r.a.MovesOver(s.moveMs),
                  r.a.Moves(), r.b.MovesOver(s.moveMs), r.b.Moves());
    std::printf("games ended by the move limit (%d moves): %d\n", arena::MoveLimit(s.columns, s.rows), r.adjudicated);
    if (s.a.IsEngine() || s.b.IsEngine()) std::printf("games lost by forfeit: A %d, B %d\n", r.forfeitsA, r.forfeitsB);
    std::printf("%s\n", arena::ResultLine(s.a.Name(), s.b.Name(), r.wins, r.draws, r.losses).c_str());
  } catch (const std::exception& e) {
    std::cerr << "kb-arena: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
