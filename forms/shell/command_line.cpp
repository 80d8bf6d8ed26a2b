// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <string_view>

namespace forms {

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // In English: the help comes before the game asks for the language, and Qt's own lines of
  // it (usage, the help and version options) are English too.
  parser.setApplicationDescription(QStringLiteral("Kalmex Bubbles, a two-player strategy game with bubbles."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption engine(
      QStringLiteral("engine"),
      QStringLiteral("Let the engine program started by COMMAND (the program, then its arguments, separated by "
                     "spaces) play Green's computer, thinking 1 s a move; see the engine protocol. Given twice, "
                     "the first plays Blue and the second Green, and the game between them is watched."),
      QStringLiteral("COMMAND"));
  const QCommandLineOption blueEngine(QStringLiteral("blue-engine"),
                                      QStringLiteral("Let the engine program started by COMMAND play Blue."),
                                      QStringLiteral("COMMAND"));
  const QCommandLineOption greenEngine(QStringLiteral("green-engine"),
                                       QStringLiteral("Let the engine program started by COMMAND play Green, as --engine."),
                                       QStringLiteral("COMMAND"));
  parser.addOption(engine);
  parser.addOption(blueEngine);
  parser.addOption(greenEngine);
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("A saved game (.kbsf) or a game record (.kbrec) to open once the language is chosen."),
                               QStringLiteral("[FILE]"));

  CommandLine line;
  const bool parsed = parser.parse(arguments);
  // In the order the colours move: a second --engine is Green's, the first then Blue's.
  QStringList blue = parser.values(blueEngine), green = parser.values(greenEngine);
  const QStringList either = parser.values(engine);
  if (either.size() > 1) blue.prepend(either.first());
  if (!either.isEmpty()) green.prepend(either.last());
  const auto blank = [](const QStringList& commands) {
    return std::any_of(commands.begin(), commands.end(), [](const QString& c) { return c.trimmed().isEmpty(); });
  };
  if (!parsed) {
    line.message = parser.errorText() + u'\n';
    line.exitCode = 1;
  } else if (parser.isSet(help)) {
    line.message = parser.helpText();
  } else if (parser.isSet(version)) {
    line.message = QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n';
  } else if (blank(blue) || blank(green)) {
    line.message = QStringLiteral("--engine wants the engine's command.\n");
    line.exitCode = 1;
  } else if (either.size() > 2 || blue.size() > 1 || green.size() > 1) {
    line.message = QStringLiteral("Give one engine program for each colour at most.\n");
    line.exitCode = 1;
  } else if (parser.positionalArguments().size() > 1) {
    line.message = QStringLiteral("Give at most one saved game.\n");
    line.exitCode = 1;
  } else {
    if (!parser.positionalArguments().isEmpty()) line.savedGame = parser.positionalArguments().constFirst();
    line.engine = green.value(0);
    line.blueEngine = blue.value(0);
  }
  return line;
}

bool AsksOnlyToPrint(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") return false;
    if (argument == "-h" || argument == "--help" || argument == "--help-all" || argument == "-v" ||
        argument == "--version")
      return true;
  }
  return false;
}

}  // namespace forms
