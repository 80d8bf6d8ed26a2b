// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/game_review.h"

namespace computer {

namespace {

struct Valued {
  rules::Move best;
  int value = 0;
};

// A decided game, whatever its margin or distance, is worth the whole board, so that a win
// the search sees coming and a won game at rest compare equal.
int Decided(int lead, const rules::Position& pos) {
  const int board = pos.Shape().Cells() * 100;
  return lead > 0 ? board : lead < 0 ? -board : 0;
}

// The best move of `pos` (which has one) and its worth for the player to move, `depth` plies
// deep; a position over is worth its result.
Valued Search(const rules::Position& pos, int depth, const ReviewSettings& settings, const std::atomic<bool>& stop,
              TranspositionTable& table) {
  const rules::Player me = pos.ToMove();
  if (pos.IsOver()) return {{}, Decided(pos.Count(me) - pos.Count(rules::Opponent(me)), pos)};
  if (depth <= 0) return {{}, Evaluate(pos, settings.weights)};
  SearchSettings s;
  s.budget = settings.timeNet;
  s.maxDepth = depth;
  s.tableBytes = settings.tableBytes;
  s.weights = settings.weights;
  const SearchResult r = SearchBestMove(pos, s, stop, table);
  if (r.depth > 0) return {r.best, IsWinOrLoss(r.score) ? Decided(r.score, pos) : r.score};
  // The search does not weigh a move that is the only one (nor one it had no time for):
  // the position is worth what that move leads to.
  rules::Position next = pos;
  next.Play(r.best);
  return {r.best, -Search(next, depth - 1, settings, stop, table).value};
}

}  // namespace

MoveJudgement JudgeMove(const rules::Position& before, rules::Move played, const ReviewSettings& settings,
                        const std::atomic<bool>& stop, TranspositionTable& table) {
  MoveJudgement j;
  j.mover = before.ToMove();
  j.played = played.Canonical();
  rules::Position after = before;
  j.turned = after.Play(played).Count();
  const Valued best = Search(before, settings.depth, settings, stop, table);
  j.best = best.best;
  j.bestValue = best.value;
  if (stop.load()) return j;  // a stopped review wants no second search
  // The move played is weighed as the search weighs each of its moves: its position one
  // ply less deep, from the opponent's side.
  j.playedValue = j.played == j.best ? j.bestValue : -Search(after, settings.depth - 1, settings, stop, table).value;
  return j;
}

int PositionValue(const rules::Position& pos, const ReviewSettings& settings, const std::atomic<bool>& stop,
                  TranspositionTable& table) {
  return Search(pos, settings.depth, settings, stop, table).value;
}

}  // namespace computer
