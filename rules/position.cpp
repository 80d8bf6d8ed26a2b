// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/position.h"

namespace rules {

// operator== compares the shape pointer kept here, so equal positions must share one shape object.
Position Position::Empty(int columns, int rows, Player toMove) { return Position(BoardShape::Of(columns, rows), toMove); }

Position Position::Start(int columns, int rows) {
  Position p = Empty(columns, rows, kBlue);
  const BoardShape& s = p.Shape();
  const int right = s.Columns() - 1, bottom = s.Rows() - 1;
  // (0, 0) is the top-left cell: on 7 × 7, Blue starts on a7 and g1, Green on g7 and a1.
  p.Put(s.CellAt(0, 0), kBlue);
  p.Put(s.CellAt(right, bottom), kBlue);
  p.Put(s.CellAt(right, 0), kGreen);
  p.Put(s.CellAt(0, bottom), kGreen);
  return p;
}

std::uint8_t Position::Owner(int cell) const {
  if (bubbles_[kBlue].Test(cell)) return kBlue;
  if (bubbles_[kGreen].Test(cell)) return kGreen;
  return kNoOwner;
}

void Position::Put(int cell, std::uint8_t owner) {
  // Both sets are cleared first so that a cell is never in both; any owner but kBlue or kGreen
  // leaves it empty.
  bubbles_[kBlue].Reset(cell);
  bubbles_[kGreen].Reset(cell);
  if (owner == kBlue || owner == kGreen) bubbles_[owner].Set(cell);
}

Bits256 Position::CloneTargets() const { return Shape().Grow1(bubbles_[toMove_]) & EmptyCells(); }

// Grow2 covers every cell within two steps, so clone and jump targets are looked at together.
bool Position::CanMove(Player p) const { return (Shape().Grow2(bubbles_[p]) & EmptyCells()).Any(); }

Outcome Position::Result() const {
  const int blue = Count(kBlue), green = Count(kGreen);
  return blue > green ? Outcome::BlueWins : green > blue ? Outcome::GreenWins : Outcome::Draw;
}

Bits256 Position::Play(Move m) {
  const Player me = toMove_, them = Opponent(me);
  // Who moves is read before the turn passes; whether the move is legal is not checked.
  toMove_ = them;
  return MakeMove(Shape().Geometry<Bits256>(), bubbles_[me], bubbles_[them], m);
}

void LegalMoves(const Position& pos, std::vector<Move>& moves) {
  // Cleared rather than replaced, so a caller can reuse one vector and its capacity.
  moves.clear();
  ForEachMove(pos, [&](Move m) { moves.push_back(m); });
}

std::vector<Move> LegalMoves(const Position& pos) {
  std::vector<Move> moves;
  LegalMoves(pos, moves);
  return moves;
}

Move WithSource(const Position& pos, Move m) {
  if (m.HasSource()) return m;
  return Move::Clone(m.to, (pos.Shape().Near(m.to) & pos.Bubbles(pos.ToMove())).First());
}

}  // namespace rules
