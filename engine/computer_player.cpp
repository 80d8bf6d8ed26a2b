// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/computer_player.h"

#include <vector>

#include "engine/play_plane.h"
#include "platform/random.h"

namespace engine {

bool TossCoin() { return platform::TossCoin(platform::ProgramGenerator()); }

std::optional<Cell> IndexToCell(const GameState& game, int Slot) {
  if (!game.Plane) return std::nullopt;
  return game.Plane->Shape().CellOf(Slot);
}

std::optional<rules::Move> ChooseComputerMove(GameState& game) {
  TPlayPlane* board = game.Plane.get();
  if (!board) return std::nullopt;

  // One candidate per Green bubble, column by column.
  std::vector<TCandidate> candidates;
  // GreenCount is as last counted and may be stale, so it only sizes the reservation; a negative
  // count reserves nothing.
  candidates.reserve(std::size_t(game.GreenCount > 0 ? game.GreenCount : 0));
  for (int x = 0; x < board->FSizeX(); ++x)
    for (int y = 0; y < board->FSizeY(); ++y) {
      TBubble* bubble = board->BubbleAt(x, y);
      if (!bubble || bubble->FOwner() != kGreen) continue;
      TCandidate c;
      // BestTarget leaves the target at (-1, -1) when no cell won a comparison, so such a bubble
      // still adds a candidate, which the loop below skips.
      bubble->BestTarget(c.Target.X, c.Target.Y, c.Gain);
      c.Slot = board->CellIndex(x, y);
      candidates.push_back(c);
    }

  const TCandidate* chosen = nullptr;
  int best = 0;
  for (const TCandidate& c : candidates) {
    if (c.Target == Cell{-1, -1}) continue;
    // A tie, including gain 0 before anything is chosen, takes the later candidate on a coin toss;
    // if every gain is 0 and no coin comes up, nothing is chosen.
    if (c.Gain == best && TossCoin()) chosen = &c;
    if (c.Gain > best) {
      best = c.Gain;
      chosen = &c;
    }
  }
  if (!chosen) return std::nullopt;
  return board->Shape().MoveBetween(*IndexToCell(game, chosen->Slot), chosen->Target);
}

}  // namespace engine
