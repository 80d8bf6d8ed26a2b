// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's strength in the game: the menu, the choice remembered, the searching levels
// thinking on the worker thread while the window goes on, abandoned thoughts, and one
// high-score table per level.
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "engine/play_plane.h"
#include "forms/board/board_view.h"
#include "window_fixture.h"

namespace {

using computer::Level;

class ComputerStrengthTest : public WindowsTest {
 protected:
  // Blue clones from (0, 0) to (1, 1) once the starting bubbles have grown; the game loop's
  // next step hands Green's move to the computer.
  void BlueMoves() {
    Ticks(20);
    QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(40, 40));
    ASSERT_EQ(Game().State().Plane->FPlayer(), rules::kGreen);
    Ticks(20);  // the clone grows and the turn passes; the computer is asked
  }
  // Lets events run until the condition holds or the time is up.
  static bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QTest::qWait(5);
    return done();
  }
  QByteArray Read(const std::string& path) const {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(ComputerStrengthTest, TheMenuOffersFourExclusiveLevelsWithNormalFirstAndRemembersTheChoice) {
  ASSERT_NE(StrengthMenu(), nullptr);
  EXPECT_EQ(StrengthMenu()->title(), "Computer strength");
  const char* captions[] = {"Easy", "Normal", "Hard", "Expert"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(StrengthMenu()->actions()[i], StrengthItem(Level(i)));
    EXPECT_EQ(StrengthItem(Level(i))->text(), captions[i]);
    EXPECT_TRUE(StrengthItem(Level(i))->isCheckable());
    EXPECT_EQ(StrengthItem(Level(i))->isChecked(), i == 1) << captions[i];
  }
  EXPECT_EQ(CheckedStrength(), Level::Normal);

  StrengthItem(Level::Expert)->trigger();
  EXPECT_EQ(CheckedStrength(), Level::Expert);
  EXPECT_FALSE(StrengthItem(Level::Normal)->isChecked());

  // The next run starts with it.
  EndProgram();
  StartProgram();
  EXPECT_EQ(CheckedStrength(), Level::Expert);
  EXPECT_TRUE(StrengthItem(Level::Expert)->isChecked());
  EXPECT_FALSE(StrengthItem(Level::Normal)->isChecked());
}

TEST_F(ComputerStrengthTest, ASearchingLevelThinksOnTheWorkerThenShowsItsChoiceAndMoves) {
  ChooseStrength(Level::Hard);
  ASSERT_NO_FATAL_FAILURE(BlueMoves());
  // Asked, and thinking while the window goes on: nothing selected yet.
  EXPECT_TRUE(Game().ComputerBusy());
  EXPECT_FALSE(Game().State().Plane->FSelected());
  // The choice comes back and shows as a selection during the pause, then Green moves.
  ASSERT_TRUE(WaitFor([] { return Game().State().Plane->FSelected(); }, 3000));
  EXPECT_EQ(Game().ComputerStage(), game::ComputerTurn::Stage::Pausing);
  EXPECT_FALSE(Game().ComputerThinking());
  ASSERT_TRUE(WaitFor([] { return !Game().ComputerBusy(); }, 3000));
  EXPECT_EQ(Game().State().Plane->FPlayer(), rules::kBlue);
  EXPECT_TRUE(Game().State().TurnFinished);
}

TEST_F(ComputerStrengthTest, TheLevelChangeTakesEffectFromTheNextComputerMove) {
  // Normal chooses at once, in the step that asks it.
  ASSERT_NO_FATAL_FAILURE(BlueMoves());
  EXPECT_TRUE(Game().State().Plane->FSelected());
  EXPECT_FALSE(Game().ComputerThinking());
  // Changed during the pause: this move goes on as Normal's.
  ChooseStrength(Level::Expert);
  ASSERT_TRUE(WaitFor([] { return !Game().ComputerBusy(); }, 3000));
  ASSERT_EQ(Game().State().Plane->FPlayer(), rules::kBlue);

  // The next move is Expert's, thought about on the worker.
  Ticks(40);
  const engine::TPlayPlane& board = *Game().State().Plane;
  QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(40, 40));  // select (1, 1)
  QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(71, 40));  // clone to (2, 1)
  ASSERT_EQ(board.FPlayer(), rules::kGreen);
  Ticks(20);
  EXPECT_TRUE(Game().ComputerThinking());
  EXPECT_FALSE(board.FSelected());
  ChooseStrength(Level::Normal);  // too late for this move, which stays Expert's
  EXPECT_TRUE(Game().ComputerThinking());
  ASSERT_TRUE(WaitFor([] { return !Game().ComputerBusy(); }, 5000));
  EXPECT_EQ(board.FPlayer(), rules::kBlue);
}

TEST_F(ComputerStrengthTest, ANewGameStopsTheThoughtOfALevelReplacedWhileItThought) {
  ChooseStrength(Level::Expert);
  ASSERT_NO_FATAL_FAILURE(BlueMoves());
  ASSERT_TRUE(Game().ComputerThinking());
  ChooseStrength(Level::Normal);  // Expert goes on thinking about this move
  Form1->StartNewGame(7, 7, true);
  EXPECT_FALSE(Game().ComputerThinking());
  EXPECT_FALSE(Game().ComputerBusy());
}

TEST_F(ComputerStrengthTest, ANewGameOrACloseWhileTheComputerThinksLandsNoStaleMove) {
  ChooseStrength(Level::Expert);
  ASSERT_NO_FATAL_FAILURE(BlueMoves());
  ASSERT_TRUE(Game().ComputerThinking());
  Form1->StartNewGame(7, 7, true);
  EXPECT_FALSE(Game().ComputerThinking());
  EXPECT_FALSE(Game().ComputerBusy());
  // Whatever the worker found is gone: the new board grows in and Blue is to move, with
  // nothing selected, however long we wait.
  QTest::qWait(1500);
  Ticks(20);
  EXPECT_EQ(Game().State().Plane->FPlayer(), rules::kBlue);
  EXPECT_FALSE(Game().State().Plane->FSelected());
  EXPECT_EQ(Game().State().BlueCount, 2);

  // The same for a close in the middle of the thinking.
  Form1->show();
  ASSERT_NO_FATAL_FAILURE(BlueMoves());
  ASSERT_TRUE(Game().ComputerThinking());
  exitAnswer = true;
  Form1->close();
  EXPECT_FALSE(Game().ComputerThinking());
  EXPECT_EQ(Game().State().Plane, nullptr);
  QTest::qWait(50);  // an answer already posted is dropped with the thought
  EXPECT_FALSE(Game().ComputerBusy());
}

TEST_F(ComputerStrengthTest, EachLevelHasItsOwnTableBesideNormalsByteForByte) {
  const QByteArray normalBefore = Read(Form1->ScoreFilePath(Level::Normal));
  ASSERT_EQ(normalBefore.size(), 286);
  EXPECT_EQ(Form1->ScoreFilePath(Level::Hard), folder.filePath("Score-hard.dat").toStdString());
  EXPECT_FALSE(QFile::exists(folder.filePath("Score-hard.dat")));  // made when first needed

  // A game played against Hard enters Hard's table, written in Score.dat's format.
  ChooseStrength(Level::Hard);
  Form1->StartNewGame(7, 7, true);
  EXPECT_EQ(Form1->ScoreLevel(), Level::Hard);
  GameEnds(30, 19);
  Child<QLineEdit>(Form3, "Edit1")->setText("Eva");
  Form3->Button1Click();
  EXPECT_TRUE(Form2->windowTitle().contains("Hard"));
  EXPECT_EQ(Form2->Cell(0, 1), "Eva");
  engine::TScoreTable expected;
  expected.fill(engine::DefaultScoreRecord());
  engine::FillResult(expected[10], "Eva", rules::kBlue, 30, 19, 49);
  engine::SortScoreTable(expected);
  const QByteArray hard = Read(Form1->ScoreFilePath(Level::Hard));
  EXPECT_EQ(engine::ParseScoreTable(std::string_view(hard.constData(), std::size_t(hard.size()))), expected);
  EXPECT_EQ(Read(Form1->ScoreFilePath(Level::Normal)), normalBefore);  // Normal's untouched

  // Read back in the next run as it was written; a game of two people shows Normal's.
  EndProgram();
  StartProgram();
  Form1->StartNewGame(7, 7, false);
  EXPECT_EQ(Form1->ScoreLevel(), Level::Normal);
  Action("Highscore1")->trigger();
  EXPECT_EQ(Form2->windowTitle(), "High score");
  EXPECT_EQ(Form2->Cell(0, 1), QString::fromStdString(engine::DecodeName(engine::DefaultScoreRecord())));
  Child<QPushButton>(Form2, "Button1")->click();
  Form1->StartNewGame(7, 7, true);  // Hard is remembered
  EXPECT_EQ(Form1->ScoreTable(), expected);
  Form1->RecordResult(std::nullopt);
  EXPECT_EQ(Read(Form1->ScoreFilePath(Level::Hard)), hard);
}

}  // namespace
