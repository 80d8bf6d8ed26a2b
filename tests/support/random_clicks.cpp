// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/random_clicks.h"

#include <algorithm>
#include <vector>

namespace testing_display {

// Draws one simulated click on the board; pick(n) gives a uniform integer from 0 to n-1, all from
// the caller's generator, so a fixed seed repeats the clicks.
rules::Cell RandomClick(const engine::TPlayPlane& board, std::mt19937& rng) {
  auto pick = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
  // One click in three, pick(3) == 0, goes to any cell of the board, chosen uniformly.
  if (pick(3) == 0) return {pick(board.FSizeX()), pick(board.FSizeY())};
  if (!board.FSelected()) {
    std::vector<rules::Cell> own;
    for (const auto& b : board.FCells())
      if (b && b->FOwner() == board.FPlayer()) own.push_back({b->FX(), b->FY()});
    // With no bubble of the player to move on the board, the click falls back to any cell.
    if (own.empty()) return {pick(board.FSizeX()), pick(board.FSizeY())};
    return own[std::size_t(pick(int(own.size())))];
  }
  const int reach = pick(3) == 0 ? 2 : 1;  // mostly clones, so that games fill the board
  // The offset runs from -reach to +reach, so offset 0 clicks the selection itself; clamping moves
  // off-board cells onto the edge, e.g. FSelX 0 with offset -1 gives x 0, which makes edge cells
  // likelier.
  const int x = std::clamp(board.FSelX() + pick(2 * reach + 1) - reach, 0, board.FSizeX() - 1);
  const int y = std::clamp(board.FSelY() + pick(2 * reach + 1) - reach, 0, board.FSizeY() - 1);
  return {x, y};
}

}  // namespace testing_display
