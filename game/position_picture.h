// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A position drawn as the board draws it at rest, on a picture of its own: the review shows
// earlier positions of a game this way without touching the game in progress.
#include "engine/board_host.h"
#include "platform/bitmap.h"
#include "rules/position.h"

namespace game {

// The board picture of `pos` with every bubble whole, sized as the board would size it.
platform::Bitmap PositionPicture(const rules::Position& pos, const engine::ImageLists& lists);

}  // namespace game
