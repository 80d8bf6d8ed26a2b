// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/monte_carlo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "computer/search.h"
#include "platform/random.h"

namespace computer {

namespace {

constexpr std::uint32_t kNone = 0xFFFFFFFFu;
// Below the root a position keeps only its likeliest moves: widening lets in one more move
// for each square number of visits, so a position would need thousands of visits to reach
// the 48th, and a crowded 19 × 12 position has hundreds.
constexpr std::size_t kMovesKeptBelowRoot = 48;
// What the tree may hold; past it the search goes on with playouts from its leaves.
constexpr std::size_t kMaxNodes = std::size_t{1} << 18;
constexpr std::size_t kMaxEdges = std::size_t{1} << 22;
// The clock and the stop flag are read every so many rounds: a round on a crowded 19 × 12
// board takes some microseconds.
constexpr std::uint64_t kRoundsBetweenClocks = 16;

struct Edge {
  rules::Move move;
  std::int16_t prior = 0;
  std::uint32_t child = kNone;
  std::uint32_t visits = 0;
  float wins = 0;  // for the player who makes the move
};

template <class Set>
struct Node {
  Set mine, theirs;  // the player to move's bubbles, the opponent's
  std::uint32_t firstEdge = 0, edges = 0;
  std::uint32_t visits = 0;
  bool expanded = false;
};

}  // namespace

struct MonteCarloTree::Storage {
  std::vector<Node<rules::Bits64>> narrow;
  std::vector<Node<rules::Bits256>> wide;
  std::vector<Edge> edges;
  std::vector<Edge> scratch;
  template <class Set>
  std::vector<Node<Set>>& Nodes() {
    if constexpr (sizeof(Set) == sizeof(rules::Bits64))
      return narrow;
    else
      return wide;
  }
};

MonteCarloTree::MonteCarloTree() : storage_(std::make_unique<Storage>()) {}
MonteCarloTree::~MonteCarloTree() = default;

namespace {

// The cells of `among` with the highest count, narrowing `among` to them; -1 when it is empty.
template <class Set>
int KeepHighest(const rules::NeighbourCounts<Set>& counts, Set& among) {
  if (among.None()) return -1;
  int best = 0;
  for (int k = 3; k >= 0; --k) {
    const Set with = among & counts.planes[std::size_t(k)];
    if (with.Any()) {
      among = with;
      best |= 1 << k;
    }
  }
  return best;
}

template <class Set>
int AnyCell(const Set& cells, platform::RandomGenerator& rng) {
  int pick = rng.Random(cells.Count());
  int found = -1;
  cells.ForEach([&](int cell) {
    if (pick-- == 0) found = cell;
  });
  return found;
}

// The result for the player with `mine` to move in a game that is over.
template <class Set>
double Result(const Set& mine, const Set& theirs) {
  const int m = mine.Count(), t = theirs.Count();
  return m > t ? 1.0 : m < t ? 0.0 : 0.5;
}

template <class Set>
class Search {
 public:
  Search(const rules::Position& pos, const MonteCarloSettings& settings, const std::atomic<bool>& stop,
         MonteCarloTree::Storage& storage)
      : g_(pos.Shape().Geometry<Set>()),
        settings_(settings),
        stop_(stop),
        nodes_(storage.Nodes<Set>()),
        edges_(storage.edges),
        scratch_(storage.scratch),
        rng_(settings.seed) {
    nodes_.clear();
    edges_.clear();
    const rules::Player me = pos.ToMove();
    Node<Set> root;
    root.mine = Narrow(pos.Bubbles(me));
    root.theirs = Narrow(pos.Bubbles(rules::Opponent(me)));
    nodes_.push_back(root);
    Expand(0, std::size_t(-1));
  }

  MonteCarloResult Run() {
    MonteCarloResult r;
    const Node<Set>& root = nodes_[0];
    if (root.edges == 0) return r;
    r.hasMove = true;
    const auto started = settings_.startedAt.value_or(std::chrono::steady_clock::now());
    const auto deadline = started + settings_.budget - AnswerMargin(settings_.budget);
    while (r.rounds < settings_.maxRounds) {
      if (r.rounds % kRoundsBetweenClocks == 0 &&
          (stop_.load(std::memory_order_relaxed) || std::chrono::steady_clock::now() >= deadline))
        break;
      Round();
      ++r.rounds;
    }
    // The most visited move; before any round, the likeliest.
    const Edge* best = &edges_[nodes_[0].firstEdge];
    for (std::uint32_t i = 0; i < nodes_[0].edges; ++i) {
      const Edge& e = edges_[nodes_[0].firstEdge + i];
      if (e.visits > best->visits || (e.visits == best->visits && e.wins > best->wins)) best = &e;
    }
    r.best = best->move;
    r.bestVisits = best->visits;
    r.bestValue = best->visits ? double(best->wins) / double(best->visits) : 0.5;
    return r;
  }

 private:
  static Set Narrow(const rules::Bits256& wide) {
    if constexpr (sizeof(Set) == sizeof(rules::Bits64))
      return rules::Bits64::Of(wide);
    else
      return wide;
  }
  Set Empty(const Node<Set>& n) const { return g_.All().Without(n.mine | n.theirs); }

  // Lists the moves of node `index`, likeliest first, keeping all of them at the root and
  // the likeliest below it.
  void Expand(std::uint32_t index, std::size_t keep) {
    Node<Set>& n = nodes_[index];
    n.expanded = true;
    if (edges_.size() + kMovesKeptBelowRoot > kMaxEdges && index != 0) return;
    const Set empty = Empty(n);
    const rules::NeighbourCounts<Set> gains = g_.CountNeighbours(n.theirs);
    const rules::NeighbourCounts<Set> own = g_.CountNeighbours(n.mine);
    scratch_.clear();
    // What a move wins at once: the bubbles it turns, and its own for a clone; a jump loses
    // a little for every bubble of its own that it leaves beside a hole.
    rules::ForEachMoveOf(g_, n.mine, empty, [&](rules::Move m) {
      Edge e;
      e.move = m;
      e.prior = std::int16_t(4 * gains.At(m.to) + (m.jump ? -own.At(m.from) : 4));
      scratch_.push_back(e);
    });
    const std::size_t kept = std::min(scratch_.size(), keep);
    // One order for moves of the same prior, by their bytes, so that a seed replays the search.
    std::partial_sort(scratch_.begin(), scratch_.begin() + std::ptrdiff_t(kept), scratch_.end(),
                      [](const Edge& a, const Edge& b) {
                        if (a.prior != b.prior) return a.prior > b.prior;
                        if (a.move.to != b.move.to) return a.move.to < b.move.to;
                        if (a.move.jump != b.move.jump) return !a.move.jump;
                        return a.move.from < b.move.from;
                      });
    n.firstEdge = std::uint32_t(edges_.size());
    n.edges = std::uint32_t(kept);
    edges_.insert(edges_.end(), scratch_.begin(), scratch_.begin() + std::ptrdiff_t(kept));
  }

  // One round: down the tree to a leaf, a playout there, its result up the path.
  void Round() {
    path_.clear();
    nodePath_.clear();
    std::uint32_t index = 0;
    int depth = 0;
    double value;  // for the player to move at the end of the path
    for (;;) {
      nodePath_.push_back(index);
      if (!nodes_[index].expanded) Expand(index, kMovesKeptBelowRoot);
      const Node<Set>& n = nodes_[index];
      if (n.edges == 0) {
        // The game is over, or the tree was too full to keep this position's moves.
        value = Judge(n.mine, n.theirs, depth);
        break;
      }
      const std::uint32_t e = Select(n);
      path_.push_back(e);
      ++depth;
      if (edges_[e].child != kNone) {
        index = edges_[e].child;
        continue;
      }
      // A new leaf: judged by a playout now, its moves listed on its next visit.
      Node<Set> next;
      next.mine = n.theirs;
      next.theirs = n.mine;
      rules::MakeMove(g_, next.theirs, next.mine, edges_[e].move);
      if (nodes_.size() < kMaxNodes) {
        edges_[e].child = std::uint32_t(nodes_.size());
        nodePath_.push_back(edges_[e].child);
        nodes_.push_back(next);
      }
      value = Judge(next.mine, next.theirs, depth);
      break;
    }
    // Each edge's result is for the player who made its move, the one before the position
    // it leads to.
    for (auto it = path_.rbegin(); it != path_.rend(); ++it) {
      value = 1.0 - value;
      Edge& edge = edges_[*it];
      ++edge.visits;
      edge.wins += float(value);
    }
    for (std::uint32_t i : nodePath_) ++nodes_[i].visits;
  }

  // A leaf `depth` moves below the root, for its player to move: the result of a game that
  // is over, else a playout's.
  double Judge(const Set& mine, const Set& theirs, int depth) {
    const Set empty = g_.All().Without(mine | theirs);
    if ((g_.Grow2(mine) & empty).None()) return Result(mine, theirs);
    return Playout(mine, theirs, depth);
  }

  // The edge to follow from `n`: among its first moves, as many as its visits let in, one
  // not tried yet, else the highest upper confidence bound.
  std::uint32_t Select(const Node<Set>& n) const {
    const std::uint32_t open =
        std::min<std::uint32_t>(n.edges, 2 + std::uint32_t(std::sqrt(double(n.visits))));
    const double logVisits = std::log(double(n.visits) + 1.0);
    std::uint32_t best = n.firstEdge;
    double bestBound = -1;
    for (std::uint32_t i = 0; i < open; ++i) {
      const Edge& e = edges_[n.firstEdge + i];
      if (e.visits == 0) return n.firstEdge + i;
      const double bound = double(e.wins) / double(e.visits) + settings_.exploration * std::sqrt(logVisits / double(e.visits));
      if (bound > bestBound) {
        bestBound = bound;
        best = n.firstEdge + i;
      }
    }
    return best;
  }

  // Plays on from the position of `mine` to move, `depth` moves below the root, with the
  // greedy policy with coins, and scores the end for that player.
  double Playout(Set mine, Set theirs, int depth) {
    // An even number of moves from the root in all, so that the searching player is to
    // move at every playout's end.
    const int moves = settings_.playoutMoves + ((depth + settings_.playoutMoves) & 1);
    int played = 0;
    for (; played < moves; ++played) {
      const Set empty = g_.All().Without(mine | theirs);
      const Set clones = g_.Grow1(mine) & empty;
      const Set jumps = (g_.Grow2(mine) & empty).Without(clones);
      if (clones.None() && jumps.None()) {
        const double end = Result(mine, theirs);
        return played % 2 == 0 ? end : 1.0 - end;
      }
      rules::Move m;
      if (clones.Any() && settings_.randomOneIn > 0 && rng_.Random(settings_.randomOneIn) == 0) {
        // Now and then any clone, so that the playouts do not all follow one line.
        m = rules::Move::Clone(AnyCell(clones, rng_));
      } else {
        const rules::NeighbourCounts<Set> gains = g_.CountNeighbours(theirs);
        Set bestClones = clones, bestJumps = jumps;
        const int cloneGain = KeepHighest(gains, bestClones);
        const int jumpGain = KeepHighest(gains, bestJumps);
        // A clone adds a bubble and leaves no hole: a jump must turn two more to be worth it.
        if (cloneGain < 0 || jumpGain > cloneGain + 1) {
          const int to = AnyCell(bestJumps, rng_);
          m = rules::Move::Jump(AnyCell(g_.Ring(to) & mine, rng_), to);
        } else {
          m = rules::Move::Clone(AnyCell(bestClones, rng_));
        }
      }
      rules::MakeMove(g_, mine, theirs, m);
      std::swap(mine, theirs);
    }
    const double ahead = (mine.Count() - theirs.Count()) / settings_.bubbleScale;
    const double score = 1.0 / (1.0 + std::exp(-ahead));
    return played % 2 == 0 ? score : 1.0 - score;
  }

  const rules::CellGeometry<Set>& g_;
  const MonteCarloSettings& settings_;
  const std::atomic<bool>& stop_;
  std::vector<Node<Set>>& nodes_;
  std::vector<Edge>& edges_;
  std::vector<Edge>& scratch_;
  std::vector<std::uint32_t> path_;      // the edges followed in a round
  std::vector<std::uint32_t> nodePath_;  // the nodes visited in it
  platform::RandomGenerator rng_;
};

}  // namespace

MonteCarloResult MonteCarloBestMove(const rules::Position& pos, const MonteCarloSettings& settings,
                                    const std::atomic<bool>& stop, MonteCarloTree& tree) {
  if (pos.Shape().FitsIn64()) return Search<rules::Bits64>(pos, settings, stop, tree.Kept()).Run();
  return Search<rules::Bits256>(pos, settings, stop, tree.Kept()).Run();
}

}  // namespace computer
