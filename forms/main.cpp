// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Kalmex Bubbles: start-up. All windows are created hidden; the language chooser comes up
// first, and the game already runs behind it.
#include "forms/application.h"
#include "forms/fonts.h"
#include "forms/language_chooser.h"
#include "forms/program_windows.h"

int main(int argc, char** argv) {
  forms::KbApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setFont(forms::DialogFont());
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/app_icon_256.png")));
  // The menu entry's name (packaging/<id>.desktop): on Wayland the desktop finds the game's
  // name and icon for its windows by it.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kalmexbubbles.KalmexBubbles"));
  forms::ProgramWindows windows;
  windows.Form6().show();
  return QApplication::exec();
}
