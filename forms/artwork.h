// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The artwork embedded in the executable, turned into the game's own picture types.
#include <QImage>

#include "engine/board_host.h"

namespace forms {

engine::ImageLists LoadImageLists();
// The background picture, decoded from its JPEG by Qt.
QImage LoadBackground();

}  // namespace forms
