// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The position that the animated board shows: the owners of its cells and the player to
// move. Meant for a board at rest; while bubbles animate, a vanishing bubble still holds its
// cell and a growing one has not captured yet.
#include "rules/position.h"

namespace engine {

class TPlayPlane;

rules::Position PositionOf(const TPlayPlane& board);

}  // namespace engine
