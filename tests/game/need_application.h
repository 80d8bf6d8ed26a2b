// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QCoreApplication>

// The game and its timers need an application object; no event loop runs, the test makes
// the beats, and ends the computer's pause, by hand.
inline void NeedApplication() {
  static int argc = 1;
  static char name[] = "game_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
}
