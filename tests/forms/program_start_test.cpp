// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program takes from outside when it starts: the options remembered from the last
// run, a saved game named on its command line, and the command line itself.
#include <QCoreApplication>
#include <QFile>
#include <QRadioButton>

#include "engine/play_plane.h"
#include "engine/saved_game.h"
#include "forms/shell/command_line.h"
#include "game/kept_position.h"
#include "window_fixture.h"

namespace {

// Restart calls the fixture's EndProgram and then StartProgram, so whatever a test sees after it
// is only what the program brought back from outside at start-up.
class ProgramStartTest : public WindowsTest {
 protected:
  void Restart() {
    EndProgram();
    StartProgram();
  }
};

// Each option is toggled from unchecked and read back after a restart, then toggled again and read
// back, so the file is shown to keep both states and not merely the default.
TEST_F(ProgramStartTest, OptionsAreRememberedInTheConfigurationFolderForTheNextRun) {
  EXPECT_FALSE(Action("Largeplayerturn1")->isChecked());
  EXPECT_FALSE(Action("Showlastmove1")->isChecked());
  Action("Largeplayerturn1")->trigger();
  Action("Showlastmove1")->trigger();
  Restart();
  EXPECT_TRUE(Action("Largeplayerturn1")->isChecked());
  EXPECT_TRUE(Action("Showlastmove1")->isChecked());
  // The remembered option reaches the game's display state as well as the menu tick.
  EXPECT_TRUE(Game().State().display.showLastMove);
  // The indicator comes up with the main window, not before.
  EXPECT_FALSE(Form4->isVisible());
  Form6->Button1Click();
  EXPECT_TRUE(Form4->isVisible());
  // Kept under the configuration folder the tests point at, never the user's own.
  const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/kalmex-bubbles/kalmex-bubbles.conf";
  EXPECT_TRUE(QFile::exists(file)) << file.toStdString();

  // Turning both off again and restarting proves the stored off state is read back, not left at
  // the default.
  Action("Largeplayerturn1")->trigger();
  Action("Showlastmove1")->trigger();
  Restart();
  EXPECT_FALSE(Action("Largeplayerturn1")->isChecked());
  EXPECT_FALSE(Action("Showlastmove1")->isChecked());
}

// Three files go through the same steps: restart, name the file before the language is chosen,
// choose the second language, confirm; only a real saved game may change the board.
TEST_F(ProgramStartTest, ASavedGameNamedOnTheCommandLineOpensOnceTheLanguageIsChosen) {
  // A 5 × 5 board is 25 empty codes; index 6 is column 1, row 1 (6 = 1 + 5 × 1) and index 18 is
  // column 3, row 3 (18 = 3 + 5 × 3).
  engine::SavedGame saved{5, 5, rules::kGreen, 3, std::vector<std::int32_t>(25, engine::kEmptyCode)};
  saved.Codes[6] = engine::kBlueCode;
  saved.Codes[18] = engine::kGreenCode;
  const std::string good = folder.filePath("from the desktop.kbsf").toStdString();
  engine::WriteSavedGame(good, saved);
  QFile bad(folder.filePath("not a game.kbsf"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  // The file has the saved-game ending but nothing readable as one.
  bad.write(QByteArray(236, 'x'));
  bad.close();

  struct Case {
    const char* what;
    std::string path;
    int incorrectFiles;
    QStringList reports;
  };
  // A file that cannot be read as a game is counted among the incorrect files without a report,
  // while a missing one is reported as "File not found" and not counted.
  const Case cases[] = {
      {"a saved game", good, 0, {}},
      {"a file that is not one", bad.fileName().toStdString(), 1, {}},
      {"a missing file", folder.filePath("missing.kbsf").toStdString(), 0, {"File not found"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The restart comes before clearing the messages, so the lists hold only what this case's
    // opening produced.
    Restart();
    messages.clear();
    reported.clear();
    windows->OpenAfterLanguageChoice(c.path);
    // The position and the board object are taken before the language is chosen, so a failed load
    // can be shown to have left both untouched.
    const game::KeptPosition startUp = game::KeepPosition(Game().State());
    const engine::TPlayPlane* startUpBoard = Game().State().Plane.get();
    Child<QRadioButton>(Form6, "RadioButton2")->setChecked(true);
    Form6->Button1Click();
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(IncorrectFiles(), c.incorrectFiles);
    EXPECT_EQ(reported, c.reports);
    if (c.incorrectFiles == 0 && c.reports.isEmpty()) {
      EXPECT_EQ(engine::FromBoard(*Game().State().Plane, Game().State().RoundNo), saved);
    } else {
      // The same pointer, not just an equal board: the failing file must not even replace the
      // plane.
      EXPECT_EQ(Game().State().Plane.get(), startUpBoard);
      EXPECT_EQ(game::KeepPosition(Game().State()), startUp);
    }
  }
}

// The join code comes from --code, else from KALMEX_BUBBLES_CODE; "-" is kept as given. A port of
// 0 or 65536 is refused, an address without a port is refused, and a guest may not name a saved
// game.
TEST(CommandLine, HostsOrJoinsANetworkGameWithTheCodeFromTheLineTheEnvironmentOrStandardInput) {
  struct Case {
    QStringList arguments;
    const char* environmentCode;  // KALMEX_BUBBLES_CODE, none when null
    quint16 hostPort;
    QString join;
    QString code;
    QString savedGame;
    QString messageStart;  // empty: no message
  };
  const Case cases[] = {
      {{"kalmex-bubbles", "--host", "5093", "--code", "K7QP-2MXW-9D3F"}, nullptr, 5093, "", "K7QP-2MXW-9D3F", "", ""},
      {{"kalmex-bubbles", "--host", "5093", "start.kbrec"}, nullptr, 5093, "", "", "start.kbrec", ""},
      {{"kalmex-bubbles", "--host", "5093"}, "k7qp2mxw9d3f", 5093, "", "k7qp2mxw9d3f", "", ""},
      {{"kalmex-bubbles", "--join", "192.0.2.20:5093", "--code", "-"}, nullptr, 0, "192.0.2.20:5093", "-", "", ""},
      {{"kalmex-bubbles", "--join", "[::1]:5093"}, "K7QP-2MXW-9D3F", 0, "[::1]:5093", "K7QP-2MXW-9D3F", "", ""},
      {{"kalmex-bubbles", "--join", "host.example:5093"}, nullptr, 0, "", "", "", "--join wants the join code"},
      {{"kalmex-bubbles", "--join", "192.0.2.20", "--code", "x"}, nullptr, 0, "", "", "", "--join wants the host's address"},
      {{"kalmex-bubbles", "--join", "h:1", "--code", "x", "a.kbrec"}, nullptr, 0, "", "", "", "A guest plays the host's game"},
      {{"kalmex-bubbles", "--host", "0"}, nullptr, 0, "", "", "", "--host wants a port number"},
      {{"kalmex-bubbles", "--host", "65536"}, nullptr, 0, "", "", "", "--host wants a port number"},
      {{"kalmex-bubbles", "--host", "5093", "--join", "h:1"}, nullptr, 0, "", "", "", "Host a network game or join one"},
      {{"kalmex-bubbles", "--code", "x"}, nullptr, 0, "", "", "", "--code goes with --host or --join."},
      {{"kalmex-bubbles", "--host", "1", "--host", "2"}, nullptr, 0, "", "", "", "Give --host, --join and --code once each."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    // The variable is set or cleared for every case, so one case's code cannot leak into the next.
    if (c.environmentCode) qputenv("KALMEX_BUBBLES_CODE", c.environmentCode);
    else qunsetenv("KALMEX_BUBBLES_CODE");
    const forms::CommandLine line = forms::ParseCommandLine(c.arguments);
    EXPECT_EQ(line.hostPort, c.hostPort);
    EXPECT_EQ(line.join, c.join);
    EXPECT_EQ(line.code, c.code);
    EXPECT_EQ(line.savedGame, c.savedGame);
    // An empty messageStart makes this comparison pass whatever the message is; the exit-code
    // check below catches an unexpected fault, since it then wants 0.
    EXPECT_EQ(line.message.value_or(QString()).left(c.messageStart.size()), c.messageStart);
    EXPECT_EQ(line.exitCode, c.messageStart.isEmpty() ? 0 : 1);
  }
  // Cleared at the end so later tests see no code.
  qunsetenv("KALMEX_BUBBLES_CODE");
}

TEST(CommandLine, TakesOneSavedGameOrPrintsHelpVersionAndFaults) {
  // A fixed version makes the "-v" output exactly the program's name, a space, "1.01" and a
  // newline.
  QCoreApplication::setApplicationVersion(QStringLiteral("1.01"));
  const QString program = QCoreApplication::applicationName();
  struct Case {
    QStringList arguments;
    QString savedGame;
    QString messageStart;  // empty: no message
    int exitCode;
    QString engine = {};
    QString blueEngine = {};
  };
  // "--" ends the options, so "-odd name.kbsf" is a file. With --version the file is not taken.
  // Given twice, the later --engine is the engine and the earlier one goes to blueEngine; a third,
  // or --engine with --green-engine, is refused.
  const Case cases[] = {
      {{"kalmex-bubbles"}, "", "", 0},
      {{"kalmex-bubbles", "games/middle game.kbsf"}, "games/middle game.kbsf", "", 0},
      {{"kalmex-bubbles", "--", "-odd name.kbsf"}, "-odd name.kbsf", "", 0},
      {{"kalmex-bubbles", "--help"}, "", "Usage: ", 0},
      {{"kalmex-bubbles", "-v"}, "", program + " 1.01\n", 0},
      {{"kalmex-bubbles", "--version", "a.kbsf"}, "", program + " 1.01\n", 0},
      {{"kalmex-bubbles", "a.kbsf", "b.kbsf"}, "", "Give at most one saved game.", 1},
      {{"kalmex-bubbles", "--frobnicate"}, "", "Unknown option 'frobnicate'.", 1},
      {{"kalmex-bubbles", "--engine", "/opt/bubbler --deep 3", "a.kbsf"}, "a.kbsf", "", 0, "/opt/bubbler --deep 3"},
      {{"kalmex-bubbles", "--engine=kb-engine"}, "", "", 0, "kb-engine"},
      {{"kalmex-bubbles", "--engine", " "}, "", "--engine wants the engine's command.", 1},
      {{"kalmex-bubbles", "--engine"}, "", "Missing value after '--engine'.", 1},
      {{"kalmex-bubbles", "--engine", "kb-engine --level easy", "--engine", "kb-engine"}, "", "", 0, "kb-engine",
       "kb-engine --level easy"},
      {{"kalmex-bubbles", "--green-engine", "g", "--blue-engine=b"}, "", "", 0, "g", "b"},
      {{"kalmex-bubbles", "--blue-engine", "b"}, "", "", 0, "", "b"},
      {{"kalmex-bubbles", "--engine", "a", "--engine", "b", "--engine", "c"}, "", "Give one engine program for each", 1},
      {{"kalmex-bubbles", "--engine", "a", "--green-engine", "b"}, "", "Give one engine program for each", 1},
      {{"kalmex-bubbles", "--blue-engine", ""}, "", "--engine wants the engine's command.", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const forms::CommandLine line = forms::ParseCommandLine(c.arguments);
    EXPECT_EQ(line.savedGame, c.savedGame);
    EXPECT_EQ(line.engine, c.engine);
    EXPECT_EQ(line.blueEngine, c.blueEngine);
    // A message must be present exactly when one is expected, and then only its start is compared.
    EXPECT_EQ(line.message.has_value(), !c.messageStart.isEmpty());
    if (line.message) {
      EXPECT_TRUE(line.message->startsWith(c.messageStart)) << line.message->toStdString();
    }
    EXPECT_EQ(line.exitCode, c.exitCode);
  }
  // The help text must name every option and the environment variable.
  const forms::CommandLine help = forms::ParseCommandLine({"kalmex-bubbles", "--help"});
  for (const char* part : {"[FILE]", "--version", "--help", "--engine <COMMAND>", "--blue-engine <COMMAND>",
                           "--green-engine <COMMAND>", "--host <PORT>", "--join <ADDRESS:PORT>", "--code <CODE>",
                           "KALMEX_BUBBLES_CODE"})
    EXPECT_TRUE(help.message->contains(part)) << part;

  // Only the help and the version are printed without a window system.
  const char* const printing[] = {"kalmex-bubbles", "-h"};
  // AsksOnlyToPrint reads the raw argc and argv: "-h" asks only to print, a file does not, and
  // "--version" after "--" is a file name, so it does not either.
  const char* const playing[] = {"kalmex-bubbles", "game.kbsf"};
  const char* const named[] = {"kalmex-bubbles", "--", "--version"};
  EXPECT_TRUE(forms::AsksOnlyToPrint(2, printing));
  EXPECT_FALSE(forms::AsksOnlyToPrint(2, playing));
  EXPECT_FALSE(forms::AsksOnlyToPrint(3, named));
}

}  // namespace
