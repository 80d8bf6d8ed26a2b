// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <string_view>

#include "network/network_game.h"

namespace forms {

namespace {

// What is wrong with the network game's options, if anything.
std::optional<QString> NetworkFault(const QCommandLineParser& parser, const QCommandLineOption& host,
                                    const QCommandLineOption& join, const QCommandLineOption& code) {
  // With neither --host nor --join there is no network game. A --code on its own is then a fault.
  if (!parser.isSet(host) && !parser.isSet(join)) {
    if (parser.isSet(code)) return QStringLiteral("--code goes with --host or --join.\n");
    return std::nullopt;
  }
  if (parser.isSet(host) && parser.isSet(join)) return QStringLiteral("Host a network game or join one, not both.\n");
  // values() lists every occurrence of an option. value() alone would silently keep the last one,
  // so repeats are refused here.
  if (parser.values(host).size() > 1 || parser.values(join).size() > 1 || parser.values(code).size() > 1)
    return QStringLiteral("Give --host, --join and --code once each.\n");
  if (parser.isSet(join) && !parser.positionalArguments().isEmpty())
    return QStringLiteral("A guest plays the host's game: give no file with --join.\n");
  bool number = false;
  // When --host is absent the value is empty and number is false. That only matters together with
  // isSet(host). For example, "--host 70000" parses as a number but exceeds 65535, and "--host 0"
  // is refused too.
  const uint port = parser.value(host).toUInt(&number);
  if (parser.isSet(host) && (!number || port == 0 || port > 65535))
    return QStringLiteral("--host wants a port number from 1 to 65535.\n");
  if (parser.isSet(join) && !network::ParseAddress(parser.value(join)))
    return QStringLiteral("--join wants the host's address and port: 192.168.1.20:5093, host.name:5093 or [::1]:5093.\n");
  // "--code -" counts as set here. Reading standard input is left to the caller.
  if (parser.isSet(join) && !parser.isSet(code) && qEnvironmentVariable("KALMEX_BUBBLES_CODE").isEmpty())
    return QStringLiteral("--join wants the join code: --code CODE, --code - or KALMEX_BUBBLES_CODE.\n");
  return std::nullopt;
}

}  // namespace

// Checks run in a fixed order, and the first one that fails sets the message. Only a line with no
// message fills the other fields.
CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // In English: the help comes before the game asks for the language, and Qt's own lines of
  // it (usage, the help and version options) are English too.
  parser.setApplicationDescription(QStringLiteral("Kalmex Bubbles, a two-player strategy game with bubbles."));
  // Adds -h, --help and --help-all. The next line adds -v and --version.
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
  const QCommandLineOption host(
      QStringLiteral("host"),
      QStringLiteral("Host a network game on PORT for a friend at another computer, you playing Blue: a new 7 x 7 "
                     "game, or the game of FILE when one is given."),
      QStringLiteral("PORT"));
  const QCommandLineOption join(
      QStringLiteral("join"),
      QStringLiteral("Join the network game hosted at ADDRESS:PORT (an IPv4 address, a host name, or [IPv6]:PORT)."),
      QStringLiteral("ADDRESS:PORT"));
  const QCommandLineOption code(
      QStringLiteral("code"),
      QStringLiteral("The join code of the network game. Since a command line can be seen by other users, the code "
                     "may instead come from the environment variable KALMEX_BUBBLES_CODE, or, with --code -, from the "
                     "first line of standard input. A host without a code makes one."),
      QStringLiteral("CODE"));
  parser.addOption(engine);
  parser.addOption(blueEngine);
  parser.addOption(greenEngine);
  parser.addOption(host);
  parser.addOption(join);
  parser.addOption(code);
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("A saved game (.kbsf) or a game record (.kbrec) to open once the language is chosen."),
                               QStringLiteral("[FILE]"));

  CommandLine line;
  // parse() rather than process(), so a bad line doesn't end the program here. Its fault comes
  // back in errorText().
  const bool parsed = parser.parse(arguments);
  // In the order the colours move: a second --engine is Green's, the first then Blue's.
  QStringList blue = parser.values(blueEngine), green = parser.values(greenEngine);
  const QStringList either = parser.values(engine);
  if (either.size() > 1) blue.prepend(either.first());
  if (!either.isEmpty()) green.prepend(either.last());
  // True when any command is empty or only whitespace.
  const auto blank = [](const QStringList& commands) {
    return std::any_of(commands.begin(), commands.end(), [](const QString& c) { return c.trimmed().isEmpty(); });
  };
  // A parse error comes before help, so "--help --bogus" reports the error. Help and version come
  // before the other checks, so they print even when other options are faulty.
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
  } else if (const auto fault = NetworkFault(parser, host, join, code)) {
    line.message = *fault;
    line.exitCode = 1;
  } else {
    // toUShort cannot overflow here: NetworkFault has already required a port from 1 to 65535.
    line.hostPort = parser.isSet(host) ? parser.value(host).toUShort() : 0;
    line.join = parser.value(join);
    // Without --code the environment variable is used. It may be empty, for a host that makes its
    // own code.
    line.code = parser.isSet(code) ? parser.value(code) : qEnvironmentVariable("KALMEX_BUBBLES_CODE");
    if (!parser.positionalArguments().isEmpty()) line.savedGame = parser.positionalArguments().constFirst();
    // value(0) gives an empty string when no engine was given for that colour.
    line.engine = green.value(0);
    line.blueEngine = blue.value(0);
  }
  return line;
}

// Scans the raw arguments before any application object exists. It starts after the program's
// name, and everything after "--" is positional, so "-- --help" prints nothing.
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
