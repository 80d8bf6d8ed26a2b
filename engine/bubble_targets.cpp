// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a bubble's targets are worth to the greedy player, and the best of them.
#include "engine/bubble.h"
#include "engine/computer_player.h"
#include "engine/play_plane.h"

namespace engine {

int TBubble::ScoreTarget(int X, int Y) {
  ProbeCell(X, Y);
  int value = 0;
  for (std::uint8_t owner : probe_)
    if (owner == Opponent()) ++value;
  std::uint8_t adjacent = 0;
  if (TargetKind(X, Y, adjacent) && adjacent == 1) ++value;  // a clone keeps the old bubble
  return value;
}

void TBubble::BestTarget(int& TargetX, int& TargetY, int& Gain) {
  TargetX = TargetY = -1;
  Gain = 0;
  int best = 0;
  for (int x = x_ - 2; x <= x_ + 2; ++x)
    for (int y = y_ - 2; y <= y_ + 2; ++y) {
      if (!board_.OnBoard(x, y) || board_.BubbleAt(x, y)) continue;
      const int value = ScoreTarget(x, y);
      if (value == best && TossCoin()) {
        TargetX = x;
        TargetY = y;
        Gain = value;
      }
      if (value > best) {
        best = value;
        TargetX = x;
        TargetY = y;
        Gain = value;
      }
    }
}

}  // namespace engine
