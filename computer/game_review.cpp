// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/game_review.h"

namespace computer {

namespace {

struct Valued {
  rules::Move best;
  int value = 0;
  bool decided = false;  // the search saw the end of the game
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
  if (pos.IsOver()) return {{}, Decided(pos.Count(me) - pos.Count(rules::Opponent(me)), pos), true};
  if (depth <= 0) return {{}, Evaluate(pos, settings.weights)};
  SearchSettings s;
  s.budget = settings.timeNet;
  s.maxDepth = depth;
  s.tableBytes = settings.tableBytes;
  s.weights = settings.weights;
  const SearchResult r = SearchBestMove(pos, s, stop, table);
  if (r.depth > 0) {
    const bool decided = IsWinOrLoss(r.score);
    return {r.best, decided ? Decided(r.score, pos) : r.score, decided};
  }
  // The search does not weigh a move that is the only one (nor one it had no time for):
  // the position is worth what that move leads to.
  rules::Position next = pos;
  next.Play(r.best);
  const Valued after = Search(next, depth - 1, settings, stop, table);
  return {r.best, -after.value, after.decided};
}

// The mean of two neighbouring depths; a game one of them sees decided is worth what the
// deeper one says, or the shallower when only it sees the end (a decided value is never
// halved).
int Steady(const Valued& deeper, const Valued& shallower) {
  if (deeper.decided || shallower.decided) return deeper.decided ? deeper.value : shallower.value;
  return (deeper.value + shallower.value) / 2;
}

}  // namespace

PositionJudgement JudgePosition(const rules::Position& pos, const ReviewSettings& settings,
                                const std::atomic<bool>& stop, TranspositionTable& table) {
  const Valued deep = Search(pos, settings.depth, settings, stop, table);
  if (stop.load()) return {};
  const Valued less = Search(pos, settings.depth - 1, settings, stop, table);
  if (stop.load()) return {};
  const Valued least = Search(pos, settings.depth - 2, settings, stop, table);
  return {deep.best, Steady(deep, less), Steady(less, least)};
}

MoveJudgement JudgeMove(const rules::Position& before, rules::Move played, const PositionJudgement& judgedBefore,
                        const PositionJudgement& judgedAfter) {
  MoveJudgement j;
  j.mover = before.ToMove();
  j.played = played.Canonical();
  rules::Position after = before;
  j.turned = after.Play(played).Count();
  j.best = judgedBefore.best;
  j.bestValue = judgedBefore.value;
  // The move played is weighed as the search weighs each of its moves: its position one
  // ply less deep, from the opponent's side.
  j.playedValue = j.played == j.best ? j.bestValue : -judgedAfter.valueOneLess;
  return j;
}

MoveJudgement JudgeMove(const rules::Position& before, rules::Move played, const ReviewSettings& settings,
                        const std::atomic<bool>& stop, TranspositionTable& table) {
  rules::Position after = before;
  after.Play(played);
  const PositionJudgement judgedBefore = JudgePosition(before, settings, stop, table);
  return JudgeMove(before, played, judgedBefore, JudgePosition(after, settings, stop, table));
}

int PositionValue(const rules::Position& pos, const ReviewSettings& settings, const std::atomic<bool>& stop,
                  TranspositionTable& table) {
  return JudgePosition(pos, settings, stop, table).value;
}

void JudgeGame(const rules::Position& start, const std::vector<rules::Move>& moves, const ReviewSettings& settings,
               const std::atomic<bool>& stop, TranspositionTable& table, const GameJudged& judged) {
  rules::Position position = start;
  PositionJudgement here = JudgePosition(position, settings, stop, table);
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (stop.load()) return;
    rules::Position next = position;
    next.Play(moves[i]);
    const PositionJudgement there = JudgePosition(next, settings, stop, table);
    if (stop.load()) return;
    judged(i, JudgeMove(position, moves[i], here, there), ForBlue(here.value, position.ToMove()));
    position = next;
    here = there;
  }
  if (stop.load()) return;
  judged(moves.size(), std::nullopt, ForBlue(here.value, position.ToMove()));
}

}  // namespace computer
