// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The computer's strength: its name on screen, and the one remembered between runs.
#include <QString>

#include "computer/levels.h"

namespace forms {

// The level's caption in the language installed now ("Easy", ... / "Snadna", ...).
QString LevelCaption(computer::Level level);

// The strength chosen in an earlier run (Normal at first), and remembering a new choice with
// the game's other settings.
computer::Level StoredStrength();
void StoreStrength(computer::Level level);

}  // namespace forms
