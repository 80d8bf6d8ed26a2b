// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The artwork embedded in the executable, turned into the game's own picture types.
#include <QImage>

#include "engine/board_host.h"

namespace forms {

// Green's bubbles as designed, or marked with a light cross on every frame that shows one.
enum class GreenBubbles { Plain, Marked };
engine::ImageLists LoadImageLists(GreenBubbles green = GreenBubbles::Plain);
// The background picture, decoded from its JPEG by Qt.
QImage LoadBackground();

}  // namespace forms
