// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rules without the animation: a position at rest (who owns which cell, who is to move),
// its moves, a move with its captures, and the end of the game. Plays as the animated board
// does between two rests.
#include <array>
#include <cstdint>
#include <vector>

#include "rules/bits256.h"
#include "rules/board_shape.h"
#include "rules/move.h"
#include "rules/types.h"

namespace rules {

// The most moves a position can have: every empty cell a clone target, and 16 jumps into
// each of at most half the board's cells.
constexpr int kMaxMoves = BoardShape::kMaxCells + 16 * BoardShape::kMaxCells / 2;

enum class Outcome : std::uint8_t { BlueWins, GreenWins, Draw };

class Position {
 public:
  // The start of a new game: Blue in the top-left and bottom-right corners, Green in the
  // other two, Blue to move.
  static Position Start(int columns, int rows);
  // An empty board with the given player to move.
  static Position Empty(int columns, int rows, Player toMove);

  const BoardShape& Shape() const { return *shape_; }
  Player ToMove() const { return toMove_; }
  void SetToMove(Player p) { toMove_ = p; }
  const Bits256& Bubbles(Player p) const { return bubbles_[p]; }
  Bits256 Occupied() const { return bubbles_[kBlue] | bubbles_[kGreen]; }
  Bits256 EmptyCells() const { return Shape().All().Without(Occupied()); }
  int Count(Player p) const { return bubbles_[p].Count(); }
  // The owner of a cell: kBlue, kGreen or kNoOwner.
  std::uint8_t Owner(int cell) const;
  // Puts a bubble of `owner` in the cell, or empties it for kNoOwner.
  void Put(int cell, std::uint8_t owner);

  // The empty cells next to the mover's bubbles: one clone each.
  Bits256 CloneTargets() const;
  // The empty cells that the bubble in `from` can jump to.
  Bits256 JumpTargets(int from) const { return Shape().Ring(from) & EmptyCells(); }
  // Whether the player has an empty cell within reach of one of its bubbles.
  bool CanMove(Player p) const;
  // The game is over when the player to move has no move: there is no passing.
  bool IsOver() const { return !CanMove(toMove_); }
  // Who has more bubbles; meaningful as the result once the game is over.
  Outcome Result() const;

  // Makes a legal move of the player to move: the new bubble, the jumping bubble leaving,
  // the opponent's bubbles around the target turning; then the other player is to move.
  // Returns the turned cells.
  Bits256 Play(Move m);
  // How many of the opponent's bubbles a move to `to` would turn.
  int Gain(int to) const { return (Shape().Near(to) & bubbles_[Opponent(toMove_)]).Count(); }

  bool operator==(const Position& o) const {
    return shape_ == o.shape_ && toMove_ == o.toMove_ && bubbles_ == o.bubbles_;
  }

 private:
  explicit Position(const BoardShape& shape, Player toMove) : shape_(&shape), toMove_(toMove) {}
  const BoardShape* shape_;
  std::array<Bits256, 2> bubbles_{};
  Player toMove_;
};

// Calls f(move) for every legal move of the player to move: the clones (without a source) by
// target cell, then the jumps by their bubble and target, each in cell order.
template <typename F>
void ForEachMove(const Position& pos, F&& f) {
  ForEachMoveOf(pos.Shape().Geometry<Bits256>(), pos.Bubbles(pos.ToMove()), pos.EmptyCells(), f);
}

// Every legal move of the player to move, in the order of ForEachMove.
void LegalMoves(const Position& pos, std::vector<Move>& moves);
std::vector<Move> LegalMoves(const Position& pos);

// The move with the bubble that makes it named: a jump or a clone that names one as it is, a
// clone without a source by the mover's first neighbour of the target in cell order.
Move WithSource(const Position& pos, Move m);

}  // namespace rules
