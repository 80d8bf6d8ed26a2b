// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Disk failures through the windows: a save, a load and the game-over window's score write
// fail at every point at which a file call can fail. The user is told, the game goes on and
// the file on disk is the one there was, byte for byte. Also a saved game deleted between the
// dialog and the open, and a folder chosen as a file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "engine/play_plane.h"
#include "engine/saved_game.h"
#include "forms/game_over_window.h"
#include "forms/high_score_window.h"
#include "platform/io_faults.h"
#include "tests/engine_files/fault_points.h"
#include "window_fixture.h"

using files_testing::FaultPoint;
using files_testing::FaultPointsOf;

namespace {

class FileFaultsTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    SetComputerPlaysGreen(false);
  }
  void TearDown() override {
    platform::io_faults::Clear();
    // No readable saved game was refused, and the game-over window never asked for a name.
    EXPECT_TRUE(messages.isEmpty()) << MessageTexts().join(", ").toStdString();
    WindowsTest::TearDown();
  }
  // The file the save and open dialogs answer.
  void Choose(const std::string& path) { saveName = openName = path; }

  std::string Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)).toStdString(); }
  QByteArray Read(const std::string& path) const {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
  }
  // The names in the folder, in byte order.
  QStringList Names() const {
    QStringList names = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    names.sort(Qt::CaseSensitive);
    return names;
  }

  // Runs command with the fault planned; the user must be told exactly this point's message.
  void ExpectReported(const FaultPoint& point, const std::function<void()>& command) {
    const qsizetype before = reported.size();
    platform::io_faults::FailAt(point.op, point.n, point.errnoValue);
    command();
    platform::io_faults::Clear();
    ASSERT_EQ(reported.size(), before + 1);
    EXPECT_EQ(reported.last(), point.message);
  }

  // The game goes on: the same board, its loop running, the window taking input.
  void ExpectGameGoesOn(const engine::TPlayPlane* board) {
    EXPECT_EQ(Game().State().Plane.get(), board);
    EXPECT_TRUE(Game().GameLoopRunning());
    EXPECT_TRUE(Form1->isEnabled());
  }

  void Write(const std::string& path, const QByteArray& bytes) const {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }

  // Blue wins 25 to 24 and Eva presses OK in the game-over window.
  void StoreWin() {
    GameEnds(25, 24);
    Child<QLineEdit>(Form3, "Edit1")->setText(QStringLiteral("Eva"));
    QTest::mouseClick(Child<QPushButton>(Form3, "Button1"), Qt::LeftButton);
  }
};

TEST_F(FileFaultsTest, ASaveThatFailsAnywhereIsReportedAndKeepsTheEarlierFile) {
  Choose(Path("game.kbsf"));
  Action("Savegame1")->trigger();  // the earlier file: the new game
  const QByteArray earlier = Read(saveName);
  for (int i = 0; i < 20; ++i) Game().Timer1Timer();
  Game().State().Plane->Click(0, 0);
  Game().State().Plane->Click(1, 1);  // the game has moved on since

  const auto points = FaultPointsOf([] { Action("Savegame1")->trigger(); });
  ASSERT_FALSE(points.empty());
  const QByteArray later = Read(saveName);
  ASSERT_NE(later, earlier);
  const engine::TPlayPlane* board = Game().State().Plane.get();
  for (const FaultPoint& point : points) {
    SCOPED_TRACE(point.Name());
    ASSERT_NO_FATAL_FAILURE(Write(saveName, earlier));
    ExpectReported(point, [] { Action("Savegame1")->trigger(); });
    EXPECT_EQ(Read(saveName), earlier);
    EXPECT_EQ(Names(), (QStringList{"Score.dat", "game.kbsf"}));  // no temporary file left
    ExpectGameGoesOn(board);
  }
  Action("Savegame1")->trigger();  // and the next save goes through
  EXPECT_EQ(Read(saveName), later);
}

TEST_F(FileFaultsTest, ALoadThatFailsAnywhereIsReportedAndLeavesTheGame) {
  Choose(Path("game.kbsf"));
  engine::WriteSavedGame(openName, {5, 5, rules::kGreen, 7, std::vector<std::int32_t>(25, engine::kBlueCode)});
  const auto points = FaultPointsOf([] { Action("Loadgame1")->trigger(); });
  ASSERT_FALSE(points.empty());
  const engine::TPlayPlane* board = Game().State().Plane.get();
  ASSERT_EQ(board->FSizeX(), 5);  // the count above loaded it
  Game().State().Plane->Restart(9, 9);
  for (const FaultPoint& point : points) {
    SCOPED_TRACE(point.Name());
    ExpectReported(point, [] { Action("Loadgame1")->trigger(); });
    ExpectGameGoesOn(board);
    EXPECT_EQ(board->FSizeX(), 9);
  }
}

TEST_F(FileFaultsTest, AScoreWriteThatFailsAnywhereIsReportedTheWindowStaysAndTheTableIsKept) {
  const std::string score = Form1->ScoreFilePath(computer::Level::Normal);
  const QByteArray earlier = Read(score);
  ASSERT_EQ(earlier.size(), 286);
  // The points are learnt from a write whose result is then taken back.
  const auto points = FaultPointsOf([this] { StoreWin(); });
  ASSERT_FALSE(points.empty());
  ASSERT_TRUE(Form2->isVisible());
  QTest::mouseClick(Child<QPushButton>(Form2, "Button1"), Qt::LeftButton);
  // The program starts again with the file as it was, which it reads at start.
  ASSERT_NO_FATAL_FAILURE(Write(score, earlier));
  EndProgram();
  StartProgram();
  SetComputerPlaysGreen(false);

  for (const FaultPoint& point : points) {
    SCOPED_TRACE(point.Name());
    ExpectReported(point, [this] { StoreWin(); });
    EXPECT_EQ(Read(score), earlier);
    EXPECT_EQ(Names(), QStringList{"Score.dat"});
    // The window stays up for another try, the main window waits for it.
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Form1->isEnabled());
    Form3->close();
    EXPECT_TRUE(Form1->isEnabled());
  }
  StoreWin();  // the next try goes through
  EXPECT_TRUE(Form2->isVisible());
  EXPECT_EQ(engine::DecodeName(engine::LoadScoreTable(score)[0]), "Eva");
}

TEST_F(FileFaultsTest, AnUnreadableScoreFileIsNeverLostWhateverFails) {
  const QByteArray damaged(100, 'd');
  const std::string score = Form1->ScoreFilePath(computer::Level::Normal);
  // The program starts with the damaged file; the first stored result sets it aside.
  const auto restart = [&] {
    EndProgram();
    for (const QString& name : Names()) QFile::remove(folder.filePath(name));
    ASSERT_NO_FATAL_FAILURE(Write(score, damaged));
    reported.clear();
    StartProgram();
    ASSERT_EQ(reported, QStringList{"Read beyond end of file"});  // at start
    reported.clear();
  };
  ASSERT_NO_FATAL_FAILURE(restart());
  const auto points = FaultPointsOf([this] { StoreWin(); });
  ASSERT_FALSE(points.empty());
  ASSERT_TRUE(reported.isEmpty()) << reported.join(", ").toStdString();
  for (const FaultPoint& point : points) {
    SCOPED_TRACE(point.Name());
    ASSERT_NO_FATAL_FAILURE(restart());
    ExpectReported(point, [this] { StoreWin(); });
    // The damaged bytes are where they were or set aside, never overwritten.
    const bool inPlace = Read(score) == damaged;
    const bool setAside = Read(score + ".damaged") == damaged;
    EXPECT_TRUE(inPlace || setAside) << Names().join(", ").toStdString();
  }
}

// Files the user has made read-only: the write is refused like any failed write, the game
// goes on, and the file keeps its bytes and its mode.
TEST_F(FileFaultsTest, AReadOnlyScoreFileOrSavedGameIsReportedAndKeptAsItWas) {
  const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  const std::string score = Form1->ScoreFilePath(computer::Level::Normal);
  Choose(Path("game.kbsf"));
  Action("Savegame1")->trigger();
  const QByteArray scoreBytes = Read(score), gameBytes = Read(saveName);
  for (const std::string& path : {score, saveName})
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(path), readOnly));
  for (int i = 0; i < 20; ++i) Game().Timer1Timer();
  Game().State().Plane->Click(0, 0);
  Game().State().Plane->Click(1, 1);  // the game has moved on since the save
  const engine::TPlayPlane* board = Game().State().Plane.get();

  Action("Savegame1")->trigger();
  EXPECT_EQ(reported, QStringList{"File access denied"});
  ExpectGameGoesOn(board);
  StoreWin();
  EXPECT_EQ(reported, (QStringList{"File access denied", "File access denied"}));
  EXPECT_TRUE(Form3->isVisible());  // up for another try
  Form3->close();
  ExpectGameGoesOn(board);

  EXPECT_EQ(Read(score), scoreBytes);
  EXPECT_EQ(Read(saveName), gameBytes);
  const auto userBits = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;  // the owner's again
  for (const std::string& path : {score, saveName})
    EXPECT_EQ(QFile::permissions(QString::fromStdString(path)) & ~userBits, readOnly) << path;
  EXPECT_EQ(Names(), (QStringList{"Score.dat", "game.kbsf"}));
}

TEST_F(FileFaultsTest, ASavedGameDeletedBetweenTheDialogAndTheOpenIsReported) {
  Choose(Path("game.kbsf"));
  Action("Savegame1")->trigger();
  whileOpenDialogIsUp = [this] { QFile::remove(QString::fromStdString(openName)); };
  const engine::TPlayPlane* board = Game().State().Plane.get();
  Action("Loadgame1")->trigger();
  ASSERT_EQ(reported, QStringList{"File not found"});
  ExpectGameGoesOn(board);
}

TEST_F(FileFaultsTest, AFolderChosenAsAFileIsReportedAndLeftAlone) {
  Choose(Path("folder.kbsf"));
  ASSERT_TRUE(QDir(folder.path()).mkdir("folder.kbsf"));
  const engine::TPlayPlane* board = Game().State().Plane.get();
  Action("Savegame1")->trigger();
  Action("Loadgame1")->trigger();
  EXPECT_EQ(reported, (QStringList{"File access denied", "File access denied"}));
  EXPECT_TRUE(QFileInfo(QString::fromStdString(saveName)).isDir());
  EXPECT_EQ(Names(), (QStringList{"Score.dat", "folder.kbsf"}));
  ExpectGameGoesOn(board);
}

}  // namespace
