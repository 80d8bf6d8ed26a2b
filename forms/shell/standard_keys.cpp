// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/shell/standard_keys.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace forms {

void AddStandardKeys(QWidget& window, const StandardKeyCommands& commands) {
  // Key codes rather than QKeySequence::StandardKey: the same keys on every desktop, and
  // never a key that the game already gives to something else.
  const struct {
    QKeySequence keys;
    QAction* command;
  } bindings[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_N), commands.newGame}, {QKeySequence(Qt::CTRL | Qt::Key_O), commands.load},
      {QKeySequence(Qt::CTRL | Qt::Key_S), commands.save},    {QKeySequence(Qt::CTRL | Qt::Key_Q), commands.exit},
      {QKeySequence(Qt::Key_F1), commands.rules},
  };
  for (const auto& binding : bindings) {
    // A shortcut of its own, not a second key sequence of the action: a menu item shows its
    // action's first key sequence, and Save and Load have none to stay first.
    auto* shortcut = new QShortcut(binding.keys, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QAction* command = binding.command;
    QObject::connect(shortcut, &QShortcut::activated, command, [command] { command->trigger(); });
  }
}

}  // namespace forms
