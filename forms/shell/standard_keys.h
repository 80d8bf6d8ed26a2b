// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The desktop's standard keys for commands that the menus offer under the game's own keys
// (F2, Ctrl+H, Alt+X): Ctrl+N new game, Ctrl+O load, Ctrl+S save, Ctrl+Q exit, F1 the rules.
// They work in either language and are not shown in the menus, which keep the game's keys.
class QAction;
class QWidget;

namespace forms {

struct StandardKeyCommands {
  QAction* newGame;
  QAction* load;
  QAction* save;
  QAction* exit;
  QAction* rules;
};

// Gives each command its standard key in `window`, for as long as the window is enabled and
// active: the key triggers the command's action, so a command that is disabled ignores its
// key as its menu item ignores a click.
void AddStandardKeys(QWidget& window, const StandardKeyCommands& commands);

}  // namespace forms
