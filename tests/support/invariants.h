// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Rules that hold between any two steps of a game, whatever was played: every bubble sits in
// the slot of its own cell with a consistent animation state, a selection names a bubble of
// the mover, the counts of a board at rest are exact, and the grid on the picture is intact.
#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "engine/play_plane.h"

namespace testing_display {

::testing::AssertionResult BubblesConsistent(const engine::TPlayPlane& board);
::testing::AssertionResult SelectionConsistent(const engine::TPlayPlane& board);
// After a tick at rest the status has just recounted, so the counts must be exact.
::testing::AssertionResult CountsExact(const engine::GameState& game);
// Every grid pixel is black, except the border of the selected cell, which is red.
::testing::AssertionResult GridIntact(const engine::TPlayPlane& board, const platform::Bitmap& image);

// Everything above. Right after a Tick that ended at rest nothing grows, vanishes or turns
// and the status has just recounted; between a click and the next Tick AllIdle still tells
// of the last Tick, so that part is checked only when justTicked is set. The picture is
// checked when asked for and the game has a display.
::testing::AssertionResult InvariantsHold(const engine::GameState& game, bool justTicked, bool withPicture = true);

}  // namespace testing_display
