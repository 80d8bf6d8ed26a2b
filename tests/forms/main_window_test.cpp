// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: its layout, menu, mouse presses on the board and the exit question.
#include <QMenuBar>
#include <QTest>

#include "engine/play_plane.h"
#include "forms/board/board_view.h"
#include "forms/status_bar_widget.h"
#include "forms/turn_indicator_window.h"
#include "window_fixture.h"


namespace {
class MainWindowTest : public WindowsTest {
 protected:
  // Ticks until the starting bubbles have grown and the board rests.
  static void GrowIn() { Ticks(20); }
};
}  // namespace

TEST_F(MainWindowTest, ClientAreaIsFixedAndTheBoardIsCentredAboveTheStatusBars) {
  Form1->show();
  EXPECT_EQ(Form1->centralWidget()->size(), QSize(632, 434));
  EXPECT_EQ(Form1->minimumSize(), Form1->maximumSize());
  EXPECT_FALSE(Form1->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(Form1->windowTitle(), "Kalmex Bubbles");
  // 7 × 7: 218 pixels square, left (632 - 218) / 2, top (434 - 218 - 38) / 2.
  EXPECT_EQ(Form1->findChild<QWidget*>("Panel1")->geometry(), QRect(207, 89, 218, 218));
  EXPECT_EQ(Image2()->geometry(), QRect(0, 0, 218, 218));
  EXPECT_EQ(Form1->findChild<forms::StatusBarWidget*>("StatusBar2")->geometry(), QRect(0, 396, 632, 19));
  EXPECT_EQ(Form1->findChild<forms::StatusBarWidget*>("StatusBar1")->geometry(), QRect(0, 415, 632, 19));
  EXPECT_EQ(Game().StatusBar1().PanelText(4), "7x7");
}

TEST_F(MainWindowTest, MenuHasItsCaptionsAndShortcuts) {
  struct Item {
    QAction* action;
    const char* caption;
    QList<QKeySequence> shortcuts;
  };
  const Item items[] = {
      {Action("Newgame1"), "New game", {QKeySequence(Qt::Key_F2)}},
      {Action("Savegame1"), "Save game", {}},
      {Action("Loadgame1"), "Load game", {}},
      {Action("Highscore1"), "High score", {QKeySequence(Qt::CTRL | Qt::Key_H)}},
      {Action("Exit1"), "Exit", {QKeySequence(Qt::ALT | Qt::Key_X)}},
      {Action("Undomove1"), "Undo move", {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
      {Action("Redomove1"), "Redo move", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}},
      {Action("Largeplayerturn1"), "Large player turn", {}},
      {Action("Showlastmove1"), "Show last move", {}},
      {Action("Gamerules1"), "Game rules", {}},
      {Action("About1"), "About", {}},
  };
  for (const Item& item : items) {
    EXPECT_EQ(item.action->text(), item.caption);
    EXPECT_EQ(item.action->shortcuts(), item.shortcuts) << item.caption;
  }
  // The menus in their order on the bar.
  QStringList titles;
  for (const QAction* menu : Form1->menuBar()->actions()) titles << menu->text();
  EXPECT_EQ(titles, QStringList({"File", "Move", "Configuration", "Help"}));
  EXPECT_FALSE(Action("Largeplayerturn1")->isChecked());
  EXPECT_FALSE(Action("Showlastmove1")->isChecked());
}

TEST_F(MainWindowTest, APressWithAnyButtonReachesTheBoardAsACell) {
  SetComputerPlaysGreen(false);
  GrowIn();
  auto& board = *Game().State().Plane;
  // Pixel 31 still belongs to column 0; 32 is column 1.
  QTest::mousePress(Image2(), Qt::RightButton, {}, QPoint(31, 31));
  EXPECT_TRUE(board.FSelected());
  EXPECT_EQ(board.FSelX(), 0);
  EXPECT_EQ(board.FSelY(), 0);
  QTest::mousePress(Image2(), Qt::MiddleButton, {}, QPoint(62, 40));  // cell (1, 1): a clone
  EXPECT_FALSE(board.FSelected());
  ASSERT_NE(board.BubbleAt(1, 1), nullptr);
  EXPECT_EQ(board.FPlayer(), rules::kGreen);
}

TEST_F(MainWindowTest, PressesDuringAnimationsAreIgnored) {
  SetComputerPlaysGreen(false);
  Game().Timer1Timer();  // the starting bubbles are still growing
  QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_FALSE(Game().State().Plane->FSelected());
}

TEST_F(MainWindowTest, APressRightAfterAMoveWaitsForTheBoardToRestAgain) {
  // A press between a move and the next tick used to pass: Green could select the bubble that
  // Blue's new bubble was about to capture, and then move Blue's bubble from it.
  SetComputerPlaysGreen(false);
  Game().State().Plane->Restart(3, 3);  // Blue (0, 0) and (2, 2), Green (2, 0) and (0, 2)
  GrowIn();
  auto& board = *Game().State().Plane;
  const auto press = [](int x, int y) { QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(31 * x + 10, 31 * y + 10)); };
  press(0, 0);
  press(1, 0);  // a clone next to Green's (2, 0)
  ASSERT_EQ(board.FPlayer(), rules::kGreen);
  press(2, 0);
  EXPECT_FALSE(board.FSelected());

  for (int i = 0; i < 60; ++i) Game().Timer1Timer();  // grown, (2, 0) captured, at rest
  ASSERT_EQ(board.BubbleAt(2, 0)->FOwner(), rules::kBlue);
  press(0, 2);
  EXPECT_TRUE(board.FSelected());
}

TEST_F(MainWindowTest, PressesOutsideThePictureAreIgnored) {
  // A held button keeps the mouse on the board, so a press can arrive from outside it; one
  // past the right edge used to become a move to a column beyond the board.
  SetComputerPlaysGreen(false);
  GrowIn();
  auto& board = *Game().State().Plane;
  QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(200, 200));  // (6, 6)
  ASSERT_TRUE(board.FSelected());
  const int w = Image2()->width(), h = Image2()->height();
  // Just right of the picture on row 4 is "cell (7, 4)", a jump away from (6, 6), whose slot
  // number is that of the empty cell (0, 5).
  for (const QPoint at : {QPoint(w, 31 * 4 + 10), QPoint(w + 20, 200), QPoint(200, h), QPoint(-40, 200), QPoint(200, -40)}) {
    QTest::mousePress(Image2(), Qt::RightButton, {}, at);
    EXPECT_TRUE(board.FSelected()) << at.x() << ", " << at.y();
    EXPECT_EQ(board.FPlayer(), rules::kBlue) << at.x() << ", " << at.y();
  }
  EXPECT_EQ(board.BubbleAt(0, 5), nullptr);
  // The last pixels of the picture still belong to the last cells.
  QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(w - 1, h - 1));
  EXPECT_FALSE(board.FSelected());  // (6, 6) again: deselected
}

TEST_F(MainWindowTest, CancellingTheExitQuestionKeepsEverything) {
  Form1->show();
  auto* board = Game().State().Plane.get();
  exitAnswer = false;
  EXPECT_FALSE(Form1->close());
  ASSERT_EQ(exitQuestions.size(), 1);
  EXPECT_EQ(exitQuestions[0], "Warning !!|Do you want really leave the game ?");
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_EQ(Game().State().Plane.get(), board);
  EXPECT_TRUE(Game().GameLoopRunning());
}

TEST_F(MainWindowTest, ConfirmingTheExitFreesTheBoardAndStopsTheTimers) {
  Form1->show();
  exitAnswer = true;
  Action("Exit1")->trigger();
  EXPECT_EQ(exitQuestions.size(), 1);
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_EQ(Game().State().Plane, nullptr);
  EXPECT_FALSE(Game().GameLoopRunning());
  EXPECT_FALSE(Timer("Timer2")->isActive());
  Game().Timer1Timer();  // a late tick finds no board and does nothing
}

TEST_F(MainWindowTest, TheGameLoopRunsFromCreation) {
  EXPECT_TRUE(Game().GameLoopRunning());
  EXPECT_EQ(Timer("Timer1")->interval(), 20);
  EXPECT_EQ(Timer("Timer1")->timerType(), Qt::PreciseTimer);
  EXPECT_TRUE(Timer("Timer2")->isActive());
  EXPECT_EQ(Timer("Timer2")->interval(), 100);
  EXPECT_FALSE(Timer("Timer3")->isActive());
  EXPECT_TRUE(ComputerPlaysGreen());
}

TEST_F(MainWindowTest, LargePlayerTurnShowsAndHidesTheIndicatorWithoutDisablingAnything) {
  QWidget* indicator = Form4;
  Action("Largeplayerturn1")->trigger();
  EXPECT_TRUE(Action("Largeplayerturn1")->isChecked());
  EXPECT_TRUE(indicator->isVisible());
  EXPECT_TRUE(Form1->isEnabled());
  Action("Largeplayerturn1")->trigger();
  EXPECT_FALSE(Action("Largeplayerturn1")->isChecked());
  EXPECT_FALSE(indicator->isVisible());
  EXPECT_TRUE(Form1->isEnabled());
}

TEST_F(MainWindowTest, TheIndicatorShownLateShowsThePlayerToMove) {
  SetComputerPlaysGreen(false);
  GrowIn();
  QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(40, 40));
  GrowIn();  // Blue's turn ends: Green is to move
  platform::Bitmap& picture = *Game().State().display.indicator;
  picture.Fill(picture.Bounds(), platform::clBlack);  // whatever it showed before
  Action("Largeplayerturn1")->trigger();
  const platform::Bitmap& green = Form1->Lists().ImageList4.Frame(rules::kGreen);
  for (int y = 0; y < 64; y += 7)
    for (int x = 0; x < 64; x += 7) ASSERT_EQ(picture.Pixel(x, y), green.Pixel(x, y)) << x << "," << y;
  EXPECT_EQ(Game().StatusBar2().Color(), platform::clGreenToMove);
}
