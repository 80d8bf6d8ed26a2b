// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long a move takes to settle under each animation setting: the game runs with its real
// timers and event loop (no window), two people play the same seeded random moves under every
// setting, and for each move the time from its second click to the end of its turn (the board
// at rest, the next player to move) is measured. Prints, per setting, the median and the
// largest time of the moves that turned nothing and of those that turned bubbles.
//
// Usage: kb-settle-time [moves per setting, 40 unless given]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "engine/play_plane.h"
#include "engine/position_of_board.h"
#include "game/game_in_progress.h"
#include "rules/position.h"
#include "tests/support/test_display.h"

namespace {

// Runs the event loop until `done` holds, looking after every beat of the game loop.
void RunUntil(game::GameInProgress& game, const std::function<bool()>& done) {
  if (done()) return;
  QEventLoop loop;
  const auto check = QObject::connect(&game, &game::GameInProgress::commandsChanged, &loop, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // a board that never rests ends the run
  loop.exec();
  QObject::disconnect(check);
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Largest(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); }

void Measure(game::Animations animations, const char* name, int moves) {
  testing_display::TestDisplay display;
  game::GameInProgress game(display.lists);
  game.SetAnimations(animations);
  game.SetPlayer(rules::kGreen, game.Person());
  game.Start();
  const engine::GameState& state = game.State();
  auto settled = [&] { return state.AllIdle && !state.TurnFinished && !state.GameOverPending; };
  std::mt19937 rng(7);
  std::vector<double> quiet, turning;
  RunUntil(game, settled);
  for (int i = 0; i < moves; ++i) {
    const engine::TPlayPlane& board = *state.Plane;
    const rules::Position position = engine::PositionOf(board);
    const std::vector<rules::Move> legal = rules::LegalMoves(position);
    if (legal.empty()) {
      game.NewGame(7, 7);
      RunUntil(game, settled);
      continue;
    }
    const rules::Move move = rules::WithSource(position, legal[rng() % legal.size()]);
    const int turns = position.Gain(move.to);
    game.ClickCell(board.Shape().From(move));
    QElapsedTimer clock;
    game.ClickCell(board.Shape().To(move));
    clock.start();
    RunUntil(game, settled);
    (turns > 0 ? turning : quiet).push_back(double(clock.nsecsElapsed()) / 1e6);
  }
  std::printf("%-12s %3zu moves turning nothing: median %6.1f ms, largest %6.1f ms;"
              " %3zu turning bubbles: median %6.1f ms, largest %6.1f ms\n",
              name, quiet.size(), Median(quiet), Largest(quiet), turning.size(), Median(turning), Largest(turning));
  game.Close();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int moves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
  Measure(game::Animations::AsDesigned, "as designed", moves);
  Measure(game::Animations::Fast, "fast", moves);
  Measure(game::Animations::None, "none", moves);
  return 0;
}
