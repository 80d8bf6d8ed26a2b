// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/search.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "computer/evaluation_of_sets.h"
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

// A move with its place in the order, in one word: the order above (its sign bit flipped, so
// that the unsigned halves compare as the orders do), the move's bytes below. Sorting and
// copying move whole words, never part of one.
class ScoredMove {
 public:
  ScoredMove(int order, rules::Move m)
      : bits_(std::uint64_t(std::uint32_t(order) ^ kSign) << 32 | std::uint64_t(m.from) | std::uint64_t(m.to) << 8 |
              std::uint64_t(m.jump) << 16) {}
  int Order() const { return int(std::uint32_t(bits_ >> 32) ^ kSign); }
  rules::Move Move() const { return {std::uint8_t(bits_), std::uint8_t(bits_ >> 8), bool(bits_ >> 16 & 1)}; }
  // By the order, and moves of the same order by their bytes: one order for all moves,
  // whichever way they are put in it.
  static bool Before(ScoredMove a, ScoredMove b) { return a.bits_ > b.bits_; }

 private:
  static constexpr std::uint32_t kSign = 0x80000000u;
  std::uint64_t bits_;
};

// Brings the move to try at `index` there: the best of those from `index` on. Most positions
// are cut off by one of their first few moves and never need the rest in order, so those are
// picked one at a time; the rest are sorted at once when the search gets to them.
constexpr std::size_t kPickedOneByOne = 3;

void BringNext(std::vector<ScoredMove>& moves, std::size_t index) {
  const auto from = moves.begin() + std::ptrdiff_t(index);
  if (index < kPickedOneByOne) std::iter_swap(from, std::min_element(from, moves.end(), ScoredMove::Before));
  else if (index == kPickedOneByOne) std::sort(from, moves.end(), ScoredMove::Before);
}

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

// Expert's reductions at the root, where every move is searched: once the search is four
// moves deep, from the ninth move on by one; five moves deep, from the thirty-third by two.
// The root's moves stand in the order of the last depth's best first and then of what they
// win at once.
int RootReduction(int depth, std::size_t index) {
  if (depth < 4 || index < 8) return 0;
  return index >= 32 && depth >= 5 ? 2 : 1;
}

// Near the leaves (two moves from them at most), a jump from the ninth move of the order on
// that wins less than two bubbles' order is left out, once a move has been found that does not
// lose the game. On a crowded large board such jumps are most of a position's hundreds of
// moves and seldom the best; the time they took goes deeper into the rest.
constexpr int kPruneDepth = 2, kKeptMoves = 8, kPrunedBelow = 2 * kBubbleOrder;

bool LeftOut(int depth, std::size_t index, int order, rules::Move m, int best) {
  return m.jump && depth <= kPruneDepth && index >= kKeptMoves && order < kPrunedBelow && best > -kDecided;
}

// The player to move has no move: the game is over and the counts decide.
template <class Set>
int GameOverScore(const Surroundings<Set>& s, int ply) {
  const int lead = s.mine.Count() - s.theirs.Count();
  return lead > 0 ? kWinScore - ply : lead < 0 ? -kWinScore + ply : 0;
}

// The search's own position, its cells in the set type that fits the board.
template <class Set>
struct Board {
  std::array<Set, 2> bubbles;
  rules::Player toMove;

  explicit Board(const rules::Position& pos) : bubbles{Set::Of(pos.Bubbles(rules::kBlue)), Set::Of(pos.Bubbles(rules::kGreen))}, toMove(pos.ToMove()) {}
  const Set& Mine() const { return bubbles[toMove]; }
  const Set& Theirs() const { return bubbles[rules::Opponent(toMove)]; }
  // As rules::Position::Play does it; returns the turned cells.
  Set Play(const rules::CellGeometry<Set>& g, rules::Move m) {
    const rules::Player me = toMove;
    toMove = rules::Opponent(me);
    return rules::MakeMove(g, bubbles[me], bubbles[toMove], m);
  }
};

template <class Set>
class Searcher {
 public:
  Searcher(const rules::CellGeometry<Set>& geometry, const SearchSettings& settings, const std::atomic<bool>& stop,
           TranspositionTable& table, Clock::time_point deadline, Clock::time_point softDeadline)
      : g_(geometry),
        settings_(settings),
        stop_(stop),
        deadline_(deadline),
        softDeadline_(softDeadline),
        table_(table),
        history_(2 * 256 * 256, 0),
        lists_(kMaxPly) {}

  SearchResult Run(const Board<Set>& root, std::uint64_t key);

 private:
  int Search(const Board<Set>& pos, std::uint64_t key, int depth, int alpha, int beta, int ply);
  // Makes the move and searches what follows: the first move of a position with the whole
  // window, a later one first with a null window and `reduction` less deep, then again in
  // full when it beats alpha.
  int SearchMove(const Board<Set>& pos, std::uint64_t key, rules::Move m, bool first, int reduction, int depth, int alpha,
                 int beta, int ply);
  int SearchRoot(const Board<Set>& root, std::uint64_t key, int depth, std::vector<rules::Move>& rootMoves,
                 rules::Move& best, bool& firstDone);
  // Lists the moves of the position into lists_[ply], each with its place in the order, unsorted:
  // BringNext puts them in order as the search goes.
  std::vector<ScoredMove>& MovesOf(const Surroundings<Set>& s, rules::Player me, int ply, rules::Move tableMove);
  int& History(rules::Player p, rules::Move m) { return history_[std::size_t(p) * 65536 + std::size_t(m.from) * 256 + m.to]; }
  void RememberCutoff(rules::Player p, rules::Move m, int depth, int ply);
  bool OutOfTime() {
    if (++nodes_ % kCheckEvery == 0 && (stop_.load(std::memory_order_relaxed) || Clock::now() >= deadline_)) stopped_ = true;
    return stopped_;
  }

  const rules::CellGeometry<Set>& g_;
  const SearchSettings& settings_;
  const std::atomic<bool>& stop_;
  Clock::time_point deadline_;      // the search returns by then
  Clock::time_point softDeadline_;  // no new depth starts after this
  TranspositionTable& table_;
  std::vector<int> history_;
  std::array<std::array<rules::Move, 2>, kMaxPly> killers_{};
  std::vector<std::vector<ScoredMove>> lists_;
  std::uint64_t nodes_ = 0;
  bool stopped_ = false;
};

template <class Set>
std::vector<ScoredMove>& Searcher<Set>::MovesOf(const Surroundings<Set>& s, rules::Player me, int ply,
                                                rules::Move tableMove) {
  std::vector<ScoredMove>& list = lists_[std::size_t(ply)];
  list.clear();
  // What each move wins, less a jump's own bubbles beside the hole it leaves, by cell: the
  // targets' captures and the bubbles' neighbours counted for all cells at once, and kept for
  // the many moves that share a target or a bubble (targets are empty, bubbles are not, so
  // one table holds both).
  std::array<int, rules::CellGeometry<Set>::kCells> worth;
  const rules::NeighbourCounts<Set> gains = g_.CountNeighbours(s.theirs);
  s.mineReach.ForEach([&](int to) { worth[std::size_t(to)] = kBubbleOrder * gains.At(to); });
  const rules::NeighbourCounts<Set> holes = g_.CountNeighbours(s.mine);
  s.mine.ForEach([&](int from) { worth[std::size_t(from)] = -kHoleOrder * holes.At(from); });
  const std::array<rules::Move, 2>& killers = killers_[std::size_t(ply)];
  rules::ForEachMoveOf(g_, s.mine, s.empty, [&](rules::Move m) {
    int order = worth[m.to] + (m.jump ? worth[m.from] : kBubbleOrder);
    if (Same(m, tableMove)) order += 1 << 28;
    else if (Same(m, killers[0])) order += kKillerBonus;
    else if (Same(m, killers[1])) order += kSecondKillerBonus;
    order += std::min(History(me, m), kMostHistory);
    list.emplace_back(order, m);
  });
  return list;
}

template <class Set>
void Searcher<Set>::RememberCutoff(rules::Player p, rules::Move m, int depth, int ply) {
  auto& k = killers_[std::size_t(ply)];
  if (!Same(k[0], m)) {
    k[1] = k[0];
    k[0] = m;
  }
  int& h = History(p, m);
  h = std::min(h + depth * depth, 1 << 20);
}

template <class Set>
int Searcher<Set>::Search(const Board<Set>& pos, std::uint64_t key, int depth, int alpha, int beta, int ply) {
  if (OutOfTime()) return 0;
  const Surroundings<Set> s(g_, pos.Mine(), pos.Theirs());
  if (s.Stuck()) return GameOverScore(s, ply);
  if (depth <= 0 || ply >= kMaxPly - 1) return EvaluateOf(g_, s, settings_.weights);

  const int alphaBefore = alpha;
  rules::Move tableMove = kNoMove;
  if (const TableEntry* e = table_.Probe(key)) {
    tableMove = e->move.Unpacked();
    if (e->depth >= depth && beta - alpha == 1) {
      const int score = FromTable(e->score, ply);
      const Bound bound = e->Kind();
      if (bound == Bound::Exact || (bound == Bound::Lower && score >= beta) || (bound == Bound::Upper && score <= alpha))
        return score;
    }
  }

  const rules::Player me = pos.toMove;
  std::vector<ScoredMove>& moves = MovesOf(s, me, ply, tableMove);
  int best = -kInfinity;
  rules::Move bestMove = kNoMove;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    BringNext(moves, i);
    const rules::Move m = moves[i].Move();
    if (settings_.pruneLateJumps && LeftOut(depth, i, moves[i].Order(), m, best)) continue;
    const int score =
        SearchMove(pos, key, m, i == 0, LateMoveReduction(depth, i, moves[i].Order()), depth, alpha, beta, ply);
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

template <class Set>
int Searcher<Set>::SearchMove(const Board<Set>& pos, std::uint64_t key, rules::Move m, bool first, int reduction, int depth,
                              int alpha, int beta, int ply) {
  Board<Set> child = pos;
  const Set turned = child.Play(g_, m);
  const std::uint64_t childKey = rules::Zobrist::After(key, pos.toMove, m, turned);
  // Only a position searched deeper than its evaluation looks in the table.
  if (depth - 1 - reduction > 0) table_.Prefetch(childKey);
  if (first) return -Search(child, childKey, depth - 1, -beta, -alpha, ply + 1);
  int score = -Search(child, childKey, depth - 1 - reduction, -alpha - 1, -alpha, ply + 1);
  if (score > alpha && reduction > 0) score = -Search(child, childKey, depth - 1, -alpha - 1, -alpha, ply + 1);
  if (score > alpha && score < beta) score = -Search(child, childKey, depth - 1, -beta, -alpha, ply + 1);
  return score;
}

template <class Set>
int Searcher<Set>::SearchRoot(const Board<Set>& root, std::uint64_t key, int depth, std::vector<rules::Move>& rootMoves,
                              rules::Move& best, bool& firstDone) {
  int alpha = -kInfinity;
  for (std::size_t i = 0; i < rootMoves.size(); ++i) {
    const rules::Move m = rootMoves[i];
    const int reduction = settings_.reduceLateRootMoves ? RootReduction(depth, i) : 0;
    const int score = SearchMove(root, key, m, i == 0, reduction, depth, alpha, kInfinity, 0);
    if (stopped_) break;
    if (i == 0) firstDone = true;
    if (score > alpha) {
      alpha = score;
      best = m;
    }
  }
  return alpha;
}

template <class Set>
SearchResult Searcher<Set>::Run(const Board<Set>& root, std::uint64_t key) {
  SearchResult result;
  // The root's moves start in the order of their immediate worth.
  std::vector<rules::Move> rootMoves;
  std::vector<ScoredMove>& ordered = MovesOf(Surroundings<Set>(g_, root.Mine(), root.Theirs()), root.toMove, 0, kNoMove);
  std::sort(ordered.begin(), ordered.end(), ScoredMove::Before);
  for (const ScoredMove& sm : ordered) rootMoves.push_back(sm.Move());
  if (rootMoves.empty()) return result;
  result.hasMove = true;
  result.best = rootMoves.front();
  if (rootMoves.size() == 1) return result;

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
    if (Clock::now() >= softDeadline_) break;
  }
  result.nodes = nodes_;
  return result;
}

}  // namespace

std::chrono::microseconds AnswerMargin(std::chrono::milliseconds budget) {
  const std::chrono::microseconds margin = std::chrono::milliseconds(5) + budget / 10;
  return std::min<std::chrono::microseconds>(margin, budget / 2);
}

namespace {

template <class Set>
SearchResult SearchWith(const rules::Position& pos, const SearchSettings& settings, const std::atomic<bool>& stop,
                        TranspositionTable& table, Clock::time_point started) {
  const Clock::duration usable = settings.budget - AnswerMargin(settings.budget);
  auto searcher = std::make_unique<Searcher<Set>>(pos.Shape().Geometry<Set>(), settings, stop, table, started + usable,
                                                  started + usable / 2);
  return searcher->Run(Board<Set>(pos), rules::Zobrist::KeyOf(pos));
}

}  // namespace

SearchResult SearchBestMove(const rules::Position& pos, const SearchSettings& settings, const std::atomic<bool>& stop,
                            TranspositionTable& table) {
  const Clock::time_point started = settings.startedAt.value_or(Clock::now());
  // Nothing of an earlier search may steer this one: its result depends on the position alone.
  table.Clear();
  // The narrower set where the board fits in it: the same cells, moves and values, in fewer words.
  return pos.Shape().FitsIn64() ? SearchWith<rules::Bits64>(pos, settings, stop, table, started)
                                : SearchWith<rules::Bits256>(pos, settings, stop, table, started);
}

}  // namespace computer
