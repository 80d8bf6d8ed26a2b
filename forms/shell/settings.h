// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The choices the game remembers between runs, kept with QSettings in the user's
// configuration folder ($XDG_CONFIG_HOME/kalmex-bubbles/kalmex-bubbles.conf, ~/.config unless
// set). The language is not among them: the chooser asks for it at every start. A folder that
// cannot be written only means the choices are not remembered.
#include <QString>

namespace forms {

enum class Setting {
  LargePlayerTurn,  // Configuration > Large player turn
  ShowLastMove,     // Configuration > Show last move
  ShapesAsWellAsColours,  // Configuration > Shapes as well as colours
  MovePreview,      // Configuration > Move preview
  ComputerPlaysBlue,  // Configuration > Players: the computer plays Blue in new games
};

// Off when never chosen.
bool ReadSetting(Setting which);
void WriteSetting(Setting which, bool on);
// Configuration > Computer strength, by the level's name; empty when never chosen.
QString ReadStrengthName();
void WriteStrengthName(const QString& name);
// Configuration > Animations, by the setting's name; empty when never chosen.
QString ReadAnimationsName();
void WriteAnimationsName(const QString& name);
// Forgets every remembered choice, as on a first run.
void ForgetSettings();

}  // namespace forms
