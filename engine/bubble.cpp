// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A bubble: what it sees around itself, where it may move, and the start of each animation. The
// animation's steps are in bubble_animation.cpp, the greedy player's scoring of its targets in
// bubble_targets.cpp.
#include "engine/bubble.h"

#include "engine/play_plane.h"

namespace engine {

TBubble::TBubble(TPlayPlane& board, int X, int Y, Player Owner, bool Loaded)
    : owner_(Owner), x_(X), y_(Y), loaded_(Loaded), board_(board) {
  ScanRing();
  ScanArea();
}

namespace {
// Fills a square snapshot of side 2 * radius + 1 centred on (cx, cy), column-major.
template <std::size_t N>
void Snapshot(const TPlayPlane& board, int cx, int cy, int radius, std::array<std::uint8_t, N>& out) {
  out.fill(kNoOwner);
  const int side = 2 * radius + 1;
  for (int x = cx - radius; x <= cx + radius; ++x)
    for (int y = cy - radius; y <= cy + radius; ++y) {
      if (!board.OnBoard(x, y)) continue;
      if (const TBubble* b = board.BubbleAt(x, y))
        out[std::size_t((x - cx + radius) * side + (y - cy + radius))] = b->FOwner();
    }
}
}  // namespace

void TBubble::ScanArea() { Snapshot(board_, x_, y_, 2, area_); }
void TBubble::ScanRing() { Snapshot(board_, x_, y_, 1, ring_); }
void TBubble::ProbeCell(int X, int Y) { Snapshot(board_, X, Y, 1, probe_); }

bool TBubble::CanMove() const {
  // Cells off the board also read empty in the snapshot, so the bounds test keeps them out.
  for (int x = x_ - 2; x <= x_ + 2; ++x)
    for (int y = y_ - 2; y <= y_ + 2; ++y)
      if (board_.OnBoard(x, y) && area_[std::size_t((x - x_ + 2) * 5 + (y - y_ + 2))] == kNoOwner) return true;
  return false;
}

bool TBubble::NoEnemyNear() const {
  for (std::uint8_t owner : ring_)
    if (owner == Opponent()) return false;
  return true;
}

bool TBubble::TargetKind(int X, int Y, std::uint8_t& Adjacent) const {
  if (!board_.OnBoard(X, Y) || board_.BubbleAt(X, Y)) return false;
  if (X < x_ - 2 || X > x_ + 2 || Y < y_ - 2 || Y > y_ + 2) return false;
  Adjacent = (X >= x_ - 1 && X <= x_ + 1 && Y >= y_ - 1 && Y <= y_ + 1) ? 1 : 0;
  return true;
}

void TBubble::StartPulse() {
  state_ = asPulsing;
  frame_ = 0;
  pulseUp_ = true;
}

void TBubble::StartTurn() {
  turnFrom_ = owner_;
  owner_ = Opponent();
  frame_ = 0;
  state_ = asTurning;
}

void TBubble::StartVanish() {
  state_ = asVanishing;
  frame_ = 0;
}

void TBubble::Settle() {
  frame_ = 0;
  state_ = asIdle;
  turnFrom_ = kNoOwner;
}

}  // namespace engine
