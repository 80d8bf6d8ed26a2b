// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/search.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "computer/transposition_table.h"
#include "rules/zobrist.h"

namespace computer {

namespace {
constexpr int kDecided = kWinScore - 1000;  // scores beyond this are won or lost games
}  // namespace

bool IsWinOrLoss(int score) { return score >= kDecided || score <= -kDecided; }

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kInfinity = kWinScore + 1;
constexpr int kMaxPly = 128;
constexpr int kCheckEvery = 32;  // positions between looks at the clock and the stop flag

// Move order: 1000 for each bubble a move wins, less 100 for each own bubble beside the hole
// a jump leaves; the killers' bonuses lift a move by more than one bubble.
constexpr int kBubbleOrder = 1000, kHoleOrder = 100;
constexpr int kKillerBonus = 1500, kSecondKillerBonus = 1200, kMostHistory = 900;

constexpr rules::Move kNoMove = rules::Move::Clone(0xFF);  // to no cell: matches no move

// The search's moves are all written as the rules core writes them, a clone without its
// source, so their two bytes tell them apart: cheaper than the general comparison, in the
// loop that orders every position's moves.
bool Same(rules::Move a, rules::Move b) { return a.from == b.from && a.to == b.to; }

struct ScoredMove {
  int order;
  rules::Move move;
};

// A won game's score counts the moves from the root; the table keeps it counted from the
// position, so it is right wherever the position turns up again.
int ToTable(int score, int ply) {
  if (!IsWinOrLoss(score)) return score;
  return score > 0 ? score + ply : score - ply;
}
int FromTable(int score, int ply) {
  if (!IsWinOrLoss(score)) return score;
  return score > 0 ? score - ply : score + ply;
}

// How much shallower a move late in the order is searched first: from the fourth move on, by
// one, from the eleventh by two, when its order is below a killer's (it wins at most one
// bubble, and history lifts it little).
int LateMoveReduction(int depth, std::size_t index, int order) {
  if (depth < 3 || index < 3 || order >= kSecondKillerBonus) return 0;
  return index >= 10 ? 2 : 1;
}

// The player to move has no move: the game is over and the counts decide.
int GameOverScore(const rules::Position& pos, int ply) {
  const int lead = pos.Count(pos.ToMove()) - pos.Count(rules::Opponent(pos.ToMove()));
  return lead > 0 ? kWinScore - ply : lead < 0 ? -kWinScore + ply : 0;
}

class Searcher {
 public:
  Searcher(const SearchSettings& settings, const std::atomic<bool>& stop, TranspositionTable& table)
      : settings_(settings),
        stop_(stop),
        deadline_(Clock::now() + settings.budget),
        table_(table),
        history_(2 * 256 * 256, 0),
        lists_(kMaxPly) {}

  SearchResult Run(const rules::Position& root);

 private:
  int Search(const rules::Position& pos, std::uint64_t key, int depth, int alpha, int beta, int ply);
  // Makes the move and searches what follows: the first move of a position with the whole
  // window, a later one first with a null window and `reduction` less deep, then again in
  // full when it beats alpha.
  int SearchMove(const rules::Position& pos, std::uint64_t key, rules::Move m, bool first, int reduction, int depth, int alpha, int beta,
                 int ply);
  int SearchRoot(const rules::Position& root, std::uint64_t key, int depth, std::vector<rules::Move>& rootMoves, rules::Move& best, bool& firstDone);
  // Lists the moves of `pos` into lists_[ply], the most promising first.
  std::vector<ScoredMove>& OrderedMoves(const rules::Position& pos, int ply, rules::Move tableMove);
  int& History(rules::Player p, rules::Move m) { return history_[std::size_t(p) * 65536 + std::size_t(m.from) * 256 + m.to]; }
  void RememberCutoff(rules::Player p, rules::Move m, int depth, int ply);
  bool OutOfTime() {
    if (++nodes_ % kCheckEvery == 0 && (stop_.load(std::memory_order_relaxed) || Clock::now() >= deadline_)) stopped_ = true;
    return stopped_;
  }

  const SearchSettings& settings_;
  const std::atomic<bool>& stop_;
  Clock::time_point deadline_;
  TranspositionTable& table_;
  std::vector<int> history_;
  std::array<std::array<rules::Move, 2>, kMaxPly> killers_{};
  std::vector<std::vector<ScoredMove>> lists_;
  std::uint64_t nodes_ = 0;
  bool stopped_ = false;
};

std::vector<ScoredMove>& Searcher::OrderedMoves(const rules::Position& pos, int ply, rules::Move tableMove) {
  std::vector<ScoredMove>& list = lists_[std::size_t(ply)];
  list.clear();
  const rules::BoardShape& s = pos.Shape();
  const rules::Player me = pos.ToMove();
  const rules::Bits256& mine = pos.Bubbles(me);
  rules::ForEachMove(pos, [&](rules::Move m) {
    int order = kBubbleOrder * (pos.Gain(m.to) + (m.IsClone() ? 1 : 0));
    if (m.jump) order -= kHoleOrder * (s.Near(m.from) & mine).Count();
    if (Same(m, tableMove)) order += 1 << 28;
    else if (Same(m, killers_[std::size_t(ply)][0])) order += kKillerBonus;
    else if (Same(m, killers_[std::size_t(ply)][1])) order += kSecondKillerBonus;
    order += std::min(History(me, m), kMostHistory);
    list.push_back({order, m});
  });
  std::sort(list.begin(), list.end(), [](const ScoredMove& a, const ScoredMove& b) { return a.order > b.order; });
  return list;
}

void Searcher::RememberCutoff(rules::Player p, rules::Move m, int depth, int ply) {
  auto& k = killers_[std::size_t(ply)];
  if (!Same(k[0], m)) {
    k[1] = k[0];
    k[0] = m;
  }
  int& h = History(p, m);
  h = std::min(h + depth * depth, 1 << 20);
}

int Searcher::Search(const rules::Position& pos, std::uint64_t key, int depth, int alpha, int beta, int ply) {
  if (OutOfTime()) return 0;
  if (!pos.CanMove(pos.ToMove())) return GameOverScore(pos, ply);
  if (depth <= 0 || ply >= kMaxPly - 1) return Evaluate(pos, settings_.weights);

  const int alphaBefore = alpha;
  rules::Move tableMove = kNoMove;
  if (const TableEntry* e = table_.Probe(key)) {
    tableMove = e->move.Unpacked();
    if (e->depth >= depth && beta - alpha == 1) {
      const int score = FromTable(e->score, ply);
      if (e->bound == Bound::Exact || (e->bound == Bound::Lower && score >= beta) ||
          (e->bound == Bound::Upper && score <= alpha))
        return score;
    }
  }

  const rules::Player me = pos.ToMove();
  std::vector<ScoredMove>& moves = OrderedMoves(pos, ply, tableMove);
  int best = -kInfinity;
  rules::Move bestMove = moves.front().move;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const rules::Move m = moves[i].move;
    const int score =
        SearchMove(pos, key, m, i == 0, LateMoveReduction(depth, i, moves[i].order), depth, alpha, beta, ply);
    if (stopped_) return 0;
    if (score > best) {
      best = score;
      bestMove = m;
      if (score > alpha) alpha = score;
      if (alpha >= beta) {
        RememberCutoff(me, m, depth, ply);
        break;
      }
    }
  }
  const Bound bound = best >= beta ? Bound::Lower : best > alphaBefore ? Bound::Exact : Bound::Upper;
  table_.Store(key, depth, ToTable(best, ply), bound, bestMove);
  return best;
}

int Searcher::SearchMove(const rules::Position& pos, std::uint64_t key, rules::Move m, bool first, int reduction, int depth, int alpha,
                         int beta, int ply) {
  rules::Position child = pos;
  const rules::Bits256 turned = child.Play(m);
  const std::uint64_t childKey = rules::Zobrist::After(key, pos.ToMove(), m, turned);
  if (first) return -Search(child, childKey, depth - 1, -beta, -alpha, ply + 1);
  int score = -Search(child, childKey, depth - 1 - reduction, -alpha - 1, -alpha, ply + 1);
  if (score > alpha && reduction > 0) score = -Search(child, childKey, depth - 1, -alpha - 1, -alpha, ply + 1);
  if (score > alpha && score < beta) score = -Search(child, childKey, depth - 1, -beta, -alpha, ply + 1);
  return score;
}

int Searcher::SearchRoot(const rules::Position& root, std::uint64_t key, int depth, std::vector<rules::Move>& rootMoves, rules::Move& best,
                         bool& firstDone) {
  int alpha = -kInfinity;
  for (std::size_t i = 0; i < rootMoves.size(); ++i) {
    const rules::Move m = rootMoves[i];
    const int score = SearchMove(root, key, m, i == 0, 0, depth, alpha, kInfinity, 0);
    if (stopped_) break;
    if (i == 0) firstDone = true;
    if (score > alpha) {
      alpha = score;
      best = m;
    }
  }
  return alpha;
}

SearchResult Searcher::Run(const rules::Position& root) {
  SearchResult result;
  // The root's moves start in the order of their immediate worth.
  std::vector<rules::Move> rootMoves;
  for (const ScoredMove& sm : OrderedMoves(root, 0, kNoMove)) rootMoves.push_back(sm.move);
  if (rootMoves.empty()) return result;
  result.hasMove = true;
  result.best = rootMoves.front();
  if (rootMoves.size() == 1) return result;

  const std::uint64_t key = rules::Zobrist::KeyOf(root);
  const Clock::time_point start = Clock::now();
  for (int depth = 1; depth <= settings_.maxDepth && !stop_.load(std::memory_order_relaxed); ++depth) {
    rules::Move best = rootMoves.front();
    bool firstDone = false;
    const int score = SearchRoot(root, key, depth, rootMoves, best, firstDone);
    // A search cut short still improves on the last one once it has finished its first move,
    // the last one's best: any move it prefers was searched deeper.
    if (stopped_ && !firstDone) break;
    result.best = best;
    // The next depth tries this move first.
    const auto at = std::find(rootMoves.begin(), rootMoves.end(), best);
    std::rotate(rootMoves.begin(), at, at + 1);
    if (stopped_) break;
    result.score = score;
    result.depth = depth;
    // The end of the game is in sight, or the next depth would not finish in time.
    if (IsWinOrLoss(score)) break;
    if (Clock::now() - start >= settings_.budget / 2) break;
  }
  result.nodes = nodes_;
  return result;
}

}  // namespace

SearchResult SearchBestMove(const rules::Position& pos, const SearchSettings& settings, const std::atomic<bool>& stop,
                            TranspositionTable& table) {
  // Nothing of an earlier search may steer this one: its result depends on the position alone.
  table.Clear();
  auto searcher = std::make_unique<Searcher>(settings, stop, table);
  return searcher->Run(pos);
}

}  // namespace computer
