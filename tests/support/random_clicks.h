// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A random player's clicks: a third anywhere on the board (empty cells out of reach, the
// opponent's bubbles, its own bubbles that cannot move), otherwise an own bubble when nothing
// is selected, or a cell near the selection (the selection itself included).
#include <random>

#include "engine/geometry.h"
#include "engine/play_plane.h"

namespace testing_display {

rules::Cell RandomClick(const engine::TPlayPlane& board, std::mt19937& rng);

}  // namespace testing_display
