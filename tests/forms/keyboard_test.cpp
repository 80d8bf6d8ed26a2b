// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing with the keyboard: the arrow keys bring up and move a cursor over the board, Space
// and Return press its cell as the mouse would, and the mouse hides it again. And the keys in
// the other windows: each starts at its first control and Tab walks them in order.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "engine/play_plane.h"
#include "forms/board/board_view.h"
#include "forms/spin_edit.h"
#include "tests/support/picture_check.h"
#include "window_fixture.h"

namespace {

class KeyboardTest : public WindowsTest {
 protected:
  static void Key(Qt::Key key) { QTest::keyClick(Form1, key); }
  // Whether the board on screen shows the cursor's ring in cell (x, y): light along the
  // inside of the border, dark one pixel further in.
  static bool RingShownIn(int x, int y) {
    const QImage shown = Image2()->grab().toImage();
    const int left = 31 * x + 1, top = 31 * y + 1;
    return shown.pixel(left + 15, top) == qRgb(255, 255, 255) && shown.pixel(left, top + 15) == qRgb(255, 255, 255) &&
           shown.pixel(left + 15, top + 1) == qRgb(0, 0, 0) && shown.pixel(left + 28, top + 15) == qRgb(0, 0, 0);
  }
  static engine::TPlayPlane& Board() { return *Game().State().Plane; }
};

TEST_F(KeyboardTest, ArrowKeysMoveACursorWhoseCellSpaceAndReturnPressAsTheMouseWould) {
  SetComputerPlaysGreen(false);
  Ticks(20);
  const platform::Bitmap picture = Game().Picture();
  EXPECT_FALSE(Image2()->Cursor());
  EXPECT_FALSE(RingShownIn(0, 0));

  // The first arrow brings the cursor up in the top-left cell, on the screen only.
  Key(Qt::Key_Right);
  EXPECT_EQ(Image2()->Cursor(), (rules::Cell{0, 0}));
  EXPECT_TRUE(RingShownIn(0, 0));
  EXPECT_TRUE(testing_display::SamePicture(Game().Picture(), picture));
  // Space selects Blue's bubble there; Return on a cell in reach moves it.
  Key(Qt::Key_Space);
  ASSERT_TRUE(Board().FSelected());
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  EXPECT_TRUE(RingShownIn(1, 1));
  EXPECT_FALSE(RingShownIn(0, 0));
  Key(Qt::Key_Return);
  ASSERT_NE(Board().BubbleAt(1, 1), nullptr);
  EXPECT_EQ(Board().FPlayer(), rules::kGreen);
  // Keys are ignored like presses while the board animates.
  Key(Qt::Key_Up);
  Key(Qt::Key_Space);
  EXPECT_FALSE(Board().FSelected());
  Ticks(20);

  // The cursor stays on the board.
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Left);
  EXPECT_EQ(Image2()->Cursor(), (rules::Cell{0, 0}));
  // A press of the mouse on the board hides it; the next arrow brings it up where the mouse
  // pressed.
  QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(31 * 6 + 10, 10));
  EXPECT_TRUE(Board().FSelected());
  EXPECT_FALSE(Image2()->Cursor());
  EXPECT_FALSE(RingShownIn(0, 0));
  Key(Qt::Key_Down);
  EXPECT_EQ(Image2()->Cursor(), (rules::Cell{6, 0}));
  Key(Qt::Key_Enter);
  EXPECT_FALSE(Board().FSelected()) << "the keypad's Enter deselects Green's bubble again";
}

void ExpectTabOrder(QWidget* window, const std::vector<QWidget*>& order) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  for (std::size_t i = 0; i <= order.size(); ++i) {
    EXPECT_EQ(QApplication::focusWidget(), order[i % order.size()]) << window->windowTitle().toStdString() << " " << i;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
}

TEST_F(KeyboardTest, EveryWindowStartsAtItsFirstControlAndTabWalksThemInOrder) {
  Form6->show();
  ExpectTabOrder(Form6, {Child<QRadioButton>(Form6, "RadioButton1"), Child<QPushButton>(Form6, "Button1"), Child<QPushButton>(Form6, "Button2")});
  Form6->hide();
  OKBottomDlg->show();
  ExpectTabOrder(OKBottomDlg, {Child<forms::SpinEdit>(OKBottomDlg, "SpinEdit1"), Child<forms::SpinEdit>(OKBottomDlg, "SpinEdit2"), Child<QRadioButton>(OKBottomDlg, "RadioButton1"),
                               Child<QPushButton>(OKBottomDlg, "OKBtn"), Child<QPushButton>(OKBottomDlg, "CancelBtn")});
  OKBottomDlg->hide();
  Form2->show();
  ExpectTabOrder(Form2, {Child<QTableWidget>(Form2, "StringGrid1"), Child<QPushButton>(Form2, "Button1")});
  Form2->hide();
  Form5->show();
  ExpectTabOrder(Form5, {Child<QPlainTextEdit>(Form5, "Memo1"), Child<QPushButton>(Form5, "Button1")});
  Form5->hide();
  AboutBox->show();
  ExpectTabOrder(AboutBox, {Child<QPushButton>(AboutBox, "OKButton")});
  AboutBox->hide();

  // The game-over window: the name box whenever it asks for a name, also when OK had the keys
  // at the game's end before.
  GameEnds(3, 2);
  ExpectTabOrder(Form3, {Child<QLineEdit>(Form3, "Edit1"), Child<QPushButton>(Form3, "Button1")});
  Child<QPushButton>(Form3, "Button1")->setFocus();
  Form3->hide();
  GameOver();
  EXPECT_EQ(Form3->focusWidget(), Child<QLineEdit>(Form3, "Edit1"));
}

TEST_F(KeyboardTest, ReturnInTheLanguageChooserPressesTheFocusedButtonOrElseOK) {
  Form6->show();
  Child<QPushButton>(Form6, "Button2")->setFocus();
  QTest::keyClick(Form6, Qt::Key_Return);
  EXPECT_EQ(exitQuestions.size(), 1) << "Exit asks before the game ends";
  EXPECT_FALSE(Form1->isVisible());
  Child<QRadioButton>(Form6, "RadioButton2")->setFocus();
  QTest::keyClick(Form6, Qt::Key_Return);
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_FALSE(Form6->isVisible());
}

}  // namespace
