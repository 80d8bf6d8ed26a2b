// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Undo move and Redo move through the real main window: against the computer, which takes its
// reply back with the move before it, and between two persons, one turn at a time; what the
// window shows after each (board, counts, round, colour, indicator) is what it showed then, and
// the position saved is the same file. Then the limits, a fresh history for a new or loaded
// game, and a game with a move taken back kept out of the high-score table.
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "engine/play_plane.h"
#include "engine/saved_game.h"
#include "forms/board/board_view.h"
#include "game/kept_position.h"
#include "tests/support/picture_check.h"
#include "window_fixture.h"

namespace {

// What the main window shows of a game at rest.
struct Shown {
  game::KeptPosition kept;
  std::vector<std::string> panels;
  platform::TColor turnColour = 0;
  platform::Bitmap board;
};

class UndoRedoTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    // No random pulses: the board pictures of a rest and of its restored position must match.
    Timer("Timer2")->stop();
  }
  Shown Now() {
    Shown s{game::KeepPosition(Game().State()), {}, Game().StatusBar2().Color(), Game().Picture()};
    for (int panel = 0; panel < platform::StatusBarModel::kPanels; ++panel)
      s.panels.push_back(Game().StatusBar1().PanelText(panel));
    return s;
  }
  static void ExpectShows(const Shown& now, const Shown& then) {
    EXPECT_EQ(now.kept, then.kept);
    EXPECT_EQ(now.panels, then.panels);
    EXPECT_EQ(now.turnColour, then.turnColour);
    EXPECT_TRUE(testing_display::SamePicture(now.board, then.board));
    // The indicator shows the player to move (at the start it was not drawn yet).
    platform::Bitmap indicator(64, 64);
    Form1->Lists().ImageList4.Draw(indicator, 0, 0, then.kept.Position.ToMove);
    EXPECT_TRUE(testing_display::SamePicture(Form1->IndicatorPicture(), indicator));
  }
  static void Press(int x, int y) { QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(31 * x + 15, 31 * y + 15)); }
  static bool Resting() {
    const auto& game = Game().State();
    return game.AllIdle && !game.TurnFinished && !Game().ComputerBusy();
  }
  // Steps the game loop until the board rests (with the computer's pause, a second of events).
  static void RunToRest() {
    QElapsedTimer clock;
    clock.start();
    do {
      Game().Timer1Timer();
      if (Game().ComputerBusy()) QTest::qWait(10);
    } while ((!Resting() || (ComputerPlaysGreen() && Game().State().Plane->FPlayer() == rules::kGreen)) &&
             clock.elapsed() < 5000);
  }
  static void Move(int fx, int fy, int tx, int ty) {
    Press(fx, fy);
    Press(tx, ty);
    RunToRest();
  }
  void Save(const char* name) { Game().Save(folder.filePath(name).toStdString()); }
  QByteArray Read(const char* name) const {
    QFile f(folder.filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static void ActivateMain() {
    Form1->show();
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  }
  static bool CanUndo() { return Action("Undomove1")->isEnabled(); }
  static bool CanRedo() { return Action("Redomove1")->isEnabled(); }
};

TEST_F(UndoRedoTest, AgainstTheComputerUndoTakesBackItsReplyWithTheMoveBefore) {
  ActivateMain();
  RunToRest();
  const Shown start = Now();
  EXPECT_FALSE(CanUndo());
  EXPECT_FALSE(CanRedo());

  Press(0, 0);
  Press(1, 1);
  EXPECT_FALSE(CanUndo()) << "while the move's bubble grows";
  // Until the computer has chosen and paused, nothing can be taken back.
  QElapsedTimer clock;
  clock.start();
  while (!Game().ComputerBusy() && clock.elapsed() < 2000) Game().Timer1Timer();
  ASSERT_TRUE(Game().ComputerBusy());
  EXPECT_FALSE(CanUndo()) << "while the computer pauses";
  Game().Undo();
  EXPECT_TRUE(Game().State().Plane->FSelected()) << "the computer's selection still stands";
  RunToRest();
  const Shown reply = Now();
  ASSERT_EQ(reply.kept.Position.Round, 2);
  ASSERT_EQ(reply.kept.Position.ToMove, rules::kBlue);
  EXPECT_TRUE(CanUndo());
  EXPECT_FALSE(CanRedo());

  QTest::keyClick(Form1, Qt::Key_Z, Qt::ControlModifier);
  ExpectShows(Now(), start);
  EXPECT_TRUE(Game().Assisted());
  EXPECT_FALSE(CanUndo());
  EXPECT_TRUE(CanRedo());
  QTest::keyClick(Form1, Qt::Key_Y, Qt::ControlModifier);
  ExpectShows(Now(), reply);
  QTest::keyClick(Form1, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(Form1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  ExpectShows(Now(), reply);
  // At rest with Blue to move, the game loop leaves the restored board alone.
  Ticks(30);
  ExpectShows(Now(), reply);
}

TEST_F(UndoRedoTest, BetweenTwoPersonsEachUndoAndRedoIsOneTurnShownAndSavedAsItWas) {
  SetComputerPlaysGreen(false);
  RunToRest();
  std::vector<Shown> rests{Now()};
  const char* const files[] = {"rest0.kbsf", "rest1.kbsf", "rest2.kbsf", "rest3.kbsf"};
  Save(files[0]);
  Move(0, 0, 1, 1);  // Blue clones
  rests.push_back(Now());
  Save(files[1]);
  Move(6, 0, 4, 1);  // Green jumps
  rests.push_back(Now());
  Save(files[2]);
  Press(1, 1);       // Blue jumps next to Green's bubble and takes it
  Press(3, 1);
  EXPECT_FALSE(CanUndo()) << "while the bubbles grow and turn";
  Game().Undo();
  EXPECT_FALSE(Game().State().AllIdle) << "an undo while animating does nothing";
  RunToRest();
  rests.push_back(Now());
  Save(files[3]);
  ASSERT_EQ(rests[3].kept.Position.Codes[4 + 1 * 7], engine::kBlueCode);  // (4, 1) taken
  ASSERT_EQ(rests[3].panels[0].substr(0, 1), "4");

  const auto expectRest = [&](std::size_t i) {
    SCOPED_TRACE("rest " + std::to_string(i));
    ExpectShows(Now(), rests[i]);
    Save("now.kbsf");
    EXPECT_EQ(Read("now.kbsf"), Read(files[i]));
  };
  for (std::size_t i = 3; i-- > 0;) {
    Game().Undo();
    expectRest(i);
  }
  EXPECT_FALSE(CanUndo());
  Game().Undo();
  expectRest(0);
  for (std::size_t i = 1; i <= 3; ++i) {
    Game().Redo();
    expectRest(i);
  }
  EXPECT_FALSE(CanRedo());

  // Another move after going back drops what could have been made again.
  Game().Undo();
  Move(0, 0, 0, 1);
  EXPECT_FALSE(CanRedo());
  Game().Undo();
  expectRest(2);
}

TEST_F(UndoRedoTest, ANewOrLoadedGameStartsAFreshHistory) {
  SetComputerPlaysGreen(false);
  RunToRest();
  Move(0, 0, 1, 1);
  Save("one move.kbsf");
  Game().Undo();
  ASSERT_TRUE(Game().Assisted());

  Form1->StartNewGame(5, 5, false);
  RunToRest();
  EXPECT_FALSE(CanUndo());
  EXPECT_FALSE(CanRedo());
  EXPECT_FALSE(Game().Assisted());
  Move(0, 0, 1, 1);
  Game().Undo();
  ASSERT_TRUE(Game().Assisted());

  ASSERT_TRUE(Game().Load(folder.filePath("one move.kbsf").toStdString()));
  RunToRest();
  EXPECT_FALSE(CanUndo());
  EXPECT_FALSE(Game().Assisted());
  Game().Undo();
  EXPECT_EQ(Game().State().Plane->FSizeX(), 7);
  EXPECT_EQ(Game().State().Plane->FPlayer(), rules::kGreen);
}

// A 3 × 3 game that Blue ends with one clone, taking Green's only bubble.
TEST_F(UndoRedoTest, AGameWithAMoveTakenBackIsNotEnteredAndTheWindowSaysSo) {
  struct Language {
    bool czech;
    QString note;
  };
  const Language languages[] = {
      {false, "A move was taken back or a hint was shown in this game, so its result does not enter the high-score table."},
      {true, "V teto hre byl vracen tah nebo ukazana napoveda, proto se jeji vysledek nezapise do tabulky nejlepsich vysledku."},
  };
  for (const Language& language : languages) {
    SCOPED_TRACE(language.czech ? "Czech" : "English");
    EndProgram();
    StartProgram();
    Timer("Timer2")->stop();
    SetComputerPlaysGreen(false);
    Child<QRadioButton>(Form6, "RadioButton2")->setChecked(language.czech);
    Form6->Button1Click();
    engine::SavedGame nearEnd{3, 3, rules::kBlue, 4, std::vector<std::int32_t>(9, engine::kEmptyCode)};
    nearEnd.Codes[0] = engine::kBlueCode;
    nearEnd.Codes[8] = engine::kGreenCode;
    engine::WriteSavedGame(folder.filePath("near end.kbsf").toStdString(), nearEnd);
    ASSERT_TRUE(Game().Load(folder.filePath("near end.kbsf").toStdString()));
    RunToRest();

    // Played straight, the game-over window asks for the winner's name.
    Move(0, 0, 1, 1);
    ASSERT_TRUE(Form3->isVisible());
    EXPECT_TRUE(Child<QLineEdit>(Form3, "Edit1")->isVisible() && Child<QLineEdit>(Form3, "Edit1")->isEnabled());
    EXPECT_FALSE(Child<QLabel>(Form3, "AssistedNote")->isVisible());
    Form3->close();

    // Taken back and played again, it says why it does not.
    Game().Undo();
    Move(0, 0, 1, 1);
    ASSERT_TRUE(Form3->isVisible());
    EXPECT_FALSE(Child<QLineEdit>(Form3, "Edit1")->isVisible());
    EXPECT_FALSE(Child<QLabel>(Form3, "Label3")->isVisible());
    EXPECT_TRUE(Child<QLabel>(Form3, "AssistedNote")->isVisible());
    EXPECT_EQ(Child<QLabel>(Form3, "AssistedNote")->text(), language.note);
    const QByteArray scores = Read("Score.dat");
    Form3->Button1Click();
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(Read("Score.dat"), scores);
    EXPECT_EQ(Form2->Cell(0, 1), "Empty");
  }
}

}  // namespace
