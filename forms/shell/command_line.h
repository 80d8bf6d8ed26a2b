// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's command line: kalmex-bubbles [--engine COMMAND] [FILE], where FILE is a saved
// game or a game record to open once the language is chosen and COMMAND an engine program to
// play Green's computer (given twice, Blue's then Green's; --blue-engine and --green-engine
// name the colour); --host PORT or --join ADDRESS:PORT with --code CODE begin a network game
// once the language is chosen (the code may come from KALMEX_BUBBLES_CODE instead, or, given
// as "-", from the first line of standard input, so that it need not show in the list of
// processes); --help and --version print and end the program. Qt's own options (-platform,
// -display, ...) are taken out by the application object before this sees them.
#include <QString>
#include <QStringList>
#include <optional>

namespace forms {

struct CommandLine {
  QString savedGame;               // FILE as given, empty when none
  QString engine;                  // Green's engine program, empty when none
  QString blueEngine;              // Blue's engine program, empty when none
  quint16 hostPort = 0;            // --host: the port to wait on; 0 when not hosting
  QString join;                    // --join: the host's address and port, empty when none
  QString code;                    // the join code, "-" to read it from standard input
  std::optional<QString> message;  // help, version or a fault: printed, then the program ends
  int exitCode = 0;                // for a program that ends after the message
};

// arguments as QCoreApplication::arguments() gives them, the program's name first.
CommandLine ParseCommandLine(const QStringList& arguments);

// Whether the arguments ask for the help or the version, which are printed without opening a
// window (and so without a display).
bool AsksOnlyToPrint(int argc, const char* const* argv);

}  // namespace forms
