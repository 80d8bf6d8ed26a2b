// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's command line: kalmex-bubbles [--engine COMMAND] [FILE], where FILE is a saved
// game or a game record to open once the language is chosen and COMMAND an engine program to
// play Green's computer (given twice, Blue's then Green's; --blue-engine and --green-engine
// name the colour); --help and --version print and end the program. Qt's own options (-platform,
// -display, ...) are taken out by the application object before this sees them.
#include <QString>
#include <QStringList>
#include <optional>

namespace forms {

struct CommandLine {
  QString savedGame;               // FILE as given, empty when none
  QString engine;                  // Green's engine program, empty when none
  QString blueEngine;              // Blue's engine program, empty when none
  std::optional<QString> message;  // help, version or a fault: printed, then the program ends
  int exitCode = 0;                // for a program that ends after the message
};

// arguments as QCoreApplication::arguments() gives them, the program's name first.
CommandLine ParseCommandLine(const QStringList& arguments);

// Whether the arguments ask for the help or the version, which are printed without opening a
// window (and so without a display).
bool AsksOnlyToPrint(int argc, const char* const* argv);

}  // namespace forms
