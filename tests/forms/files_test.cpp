// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The score file at start-up and the saved-game commands, through the real main window.
#include <QFile>
#include <QTemporaryDir>

#include "engine/play_plane.h"
#include "engine/saved_game.h"
#include "forms/high_score_window.h"
#include "window_fixture.h"


namespace {
class FilesTest : public WindowsTest {
 protected:
  QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
  QByteArray Read(const char* name) const {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void Write(const char* name, const QByteArray& bytes) const {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  // Starts the program again with the files now in its folder.
  void Restart() {
    EndProgram();
    exitAnswer = false;
    StartProgram();
  }
  static void GrowIn() { Ticks(20); }
};
}  // namespace

TEST_F(FilesTest, AFreshStartCreatesTheDefaultScoreFile) {
  const QByteArray bytes = Read("Score.dat");
  ASSERT_EQ(bytes.size(), 286);
  for (int k = 0; k < 11; ++k) {
    EXPECT_EQ(bytes.mid(26 * k, 6), QByteArray::fromHex("05456d707479")) << k;
    EXPECT_EQ(bytes.mid(26 * k + 22, 4), QByteArray::fromHex("242310e0")) << k;
  }
}

TEST_F(FilesTest, ADamagedScoreFileIsReportedKeptAsideAndTheGameStillRuns) {
  const QByteArray damaged(285, 'x');
  Write("Score.dat", damaged);
  reported.clear();
  Restart();
  ASSERT_EQ(reported.size(), 1);
  EXPECT_EQ(reported[0], "Read beyond end of file");
  ASSERT_NE(Game().State().Plane, nullptr);  // the board is built and the game loop runs
  EXPECT_TRUE(Game().GameLoopRunning());
  EXPECT_EQ(Read("Score.dat"), damaged);  // untouched until something is saved
  Form1->RecordResult(std::nullopt);
  EXPECT_EQ(Read("Score.dat").size(), 286);
  EXPECT_EQ(Read("Score.dat.damaged"), damaged);  // the unreadable file was kept aside
}

TEST_F(FilesTest, NamesInAnExistingFileAreReadAsWindows1250) {
  QByteArray bytes = Read("Score.dat");
  // Windows-1250 bytes; ISO-8859-2 has these letters at A9 AE B9 BE BB.
  bytes.replace(0, 6, QByteArray("\x05\x8A\x8E\x9A\x9E\x9D"));
  Write("Score.dat", bytes);
  Restart();
  Action("Highscore1")->trigger();
  ASSERT_TRUE(Form2->isVisible());
  EXPECT_EQ(Form2->Cell(0, 1), QStringLiteral("ŠŽšžť"));
}

TEST_F(FilesTest, TheScoreTableIsWrittenWhereItWasReadWhateverChangesLater) {
  const QByteArray before = Read("Score.dat");
  QTemporaryDir elsewhere;
  forms::SetProgramFolder(elsewhere.path());  // as if the folder's place were worked out anew
  // Eva's result of 25 to 24 enters the table.
  engine::GameState& counts = BoardState();
  counts.BlueCount = 25, counts.GreenCount = 24, counts.TotalCount = 49;
  ASSERT_EQ(Form1->Winner(), rules::kBlue);
  Form1->RecordResult(std::string("Eva"));
  EXPECT_NE(Read("Score.dat"), before);
  EXPECT_EQ(engine::DecodeName(engine::LoadScoreTable(Path("Score.dat").toStdString())[0]), "Eva");
  EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST_F(FilesTest, ASavedGameLoadsBackWithItsPlayerAndRound) {
  SetComputerPlaysGreen(false);
  GrowIn();
  Game().State().Plane->Click(0, 0);
  Game().State().Plane->Click(1, 1);
  GrowIn();  // Green to move
  const std::string path = Path("game.kbsf").toStdString();
  saveName = path;
  Action("Savegame1")->trigger();
  EXPECT_EQ(Read("game.kbsf").size(), 236);
  EXPECT_EQ(Read("game.kbsf").mid(32, 4), QByteArray::fromHex("00000a00"));

  Game().State().Plane->Restart(9, 9);
  openName = path;
  Action("Loadgame1")->trigger();
  GrowIn();
  auto& board = *Game().State().Plane;
  EXPECT_EQ(board.FSizeX(), 7);
  EXPECT_EQ(board.FPlayer(), rules::kGreen);
  ASSERT_NE(board.BubbleAt(1, 1), nullptr);
  EXPECT_EQ(board.BubbleAt(1, 1)->FOwner(), rules::kBlue);
  EXPECT_EQ(Game().StatusBar2().Color(), platform::clGreenToMove);
  EXPECT_FALSE(ComputerPlaysGreen());  // not stored in the file
  EXPECT_TRUE(reported.isEmpty());
}

TEST_F(FilesTest, BadFilesLeaveTheGameUntouched) {
  struct Case {
    const char* name;
    QByteArray bytes;    // empty: the file does not exist
    const char* report;  // nullptr: refused as "Incorrect file"
  };
  const QByteArray header("Kalmex Bubbles Save File");
  const Case cases[] = {
      {"missing.kbsf", {}, "File not found"},
      {"short.kbsf", header.left(10), "Read beyond end of file"},
      {"wrong.kbsf", QByteArray("Kalmex Bubbles Save file") + QByteArray(16 + 196, '\0'), nullptr},
  };
  engine::TPlayPlane* board = Game().State().Plane.get();
  for (const Case& c : cases) {
    reported.clear();
    messages.clear();
    if (!c.bytes.isEmpty()) Write(c.name, c.bytes);
    openName = Path(c.name).toStdString();
    Action("Loadgame1")->trigger();
    EXPECT_EQ(Game().State().Plane.get(), board) << c.name;
    EXPECT_EQ(board->FSizeX(), 7) << c.name;
    if (c.report) {
      ASSERT_EQ(reported.size(), 1) << c.name;
      EXPECT_EQ(reported[0], c.report) << c.name;
      EXPECT_EQ(IncorrectFiles(), 0) << c.name;
    } else {
      EXPECT_TRUE(reported.isEmpty()) << c.name;
      EXPECT_EQ(IncorrectFiles(), 1) << c.name;
    }
  }
}

TEST_F(FilesTest, ACancelledSaveDialogWritesNothing) {
  saveName.clear();
  const QStringList before = QDir(folder.path()).entryList(QDir::Files);
  Action("Savegame1")->trigger();
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);
}
