// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's move through the real main window: a selection shown for a second while the
// board stands still, then the move; and the window closed in the middle of that second.
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "engine/play_plane.h"
#include "forms/board_view.h"
#include "window_fixture.h"


namespace {
class ComputerMoveTest : public WindowsTest {
 protected:
  // Blue clones from (0, 0) to (1, 1) with the mouse once the starting bubbles have grown.
  void BlueMoves() {
    for (int i = 0; i < 20; ++i) Form1->Timer1Timer();
    QTest::mousePress(Form1->Image2, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mousePress(Form1->Image2, Qt::LeftButton, {}, QPoint(40, 40));
    ASSERT_EQ(Form1->Game().Plane->FPlayer(), rules::kGreen);
  }
  // Steps the game loop until the clone has grown, the turn has passed and the computer has
  // chosen: its pause has begun.
  void UntilThePause() {
    for (int i = 0; i < 40 && !Form1->ComputerBusy(); ++i) Form1->Timer1Timer();
    ASSERT_EQ(Form1->Computer().Current(), forms::ComputerTurn::Stage::Pausing);
  }
  // Runs the game loop until the computer's move is over: its pause is a second of events.
  void RunUntilBlueToMove() {
    QElapsedTimer clock;
    clock.start();
    const auto computerToMove = [] {
      return Form1->ComputerBusy() || Form1->Game().Plane->FPlayer() == rules::kGreen;
    };
    while (Form1->Game().Plane && computerToMove() && clock.elapsed() < 5000) {
      Form1->Timer1Timer();
      QTest::qWait(10);
    }
  }
};
}  // namespace

TEST_F(ComputerMoveTest, TheSelectionStaysForASecondWhileTheBoardStandsStill) {
  BlueMoves();
  ASSERT_NO_FATAL_FAILURE(UntilThePause());
  bool checked = false;
  QTimer::singleShot(300, [&] {
    checked = true;
    auto& board = *Form1->Game().Plane;
    EXPECT_TRUE(Form1->ComputerBusy());
    EXPECT_TRUE(Form1->Timer3.isActive());
    ASSERT_TRUE(board.FSelected());
    EXPECT_EQ(board.BubbleAt(board.FSelX(), board.FSelY())->FOwner(), rules::kGreen);
    // The selected cell is framed in red on the picture.
    EXPECT_EQ(Form1->Game().display.image->Pixel(31 * board.FSelX(), 31 * board.FSelY()), platform::clRed);
    // Presses are ignored and the game loop does not step.
    const auto before = board.FCells().size();
    const bool idleBefore = Form1->Game().AllIdle;
    QTest::mousePress(Form1->Image2, Qt::LeftButton, {}, QPoint(10, 10));
    Form1->Timer1Timer();
    EXPECT_TRUE(board.FSelected());
    EXPECT_EQ(board.FCells().size(), before);
    EXPECT_EQ(Form1->Game().AllIdle, idleBefore);
  });
  QElapsedTimer clock;
  clock.start();
  RunUntilBlueToMove();
  EXPECT_TRUE(checked);
  EXPECT_GE(clock.elapsed(), 900);
  auto& board = *Form1->Game().Plane;
  EXPECT_EQ(board.FPlayer(), rules::kBlue);
  EXPECT_FALSE(board.FSelected());
  EXPECT_FALSE(Form1->ComputerBusy());
  EXPECT_FALSE(Form1->Timer3.isActive());
  EXPECT_TRUE(Form1->Game().TurnFinished);
}

TEST_F(ComputerMoveTest, ClosingTheWindowDuringThePauseAbandonsTheMove) {
  Form1->show();
  BlueMoves();
  ASSERT_NO_FATAL_FAILURE(UntilThePause());
  exitAnswer = true;
  QTimer::singleShot(200, [] { Form1->close(); });
  QElapsedTimer clock;
  clock.start();
  RunUntilBlueToMove();
  // The pause ended with the close, without waiting for the stopped timer, and no click
  // reached the freed board.
  EXPECT_LT(clock.elapsed(), 900);
  EXPECT_EQ(Form1->Game().Plane, nullptr);
  EXPECT_FALSE(Form1->ComputerBusy());
  EXPECT_FALSE(Form1->Timer3.isActive());
  EXPECT_EQ(exitQuestions.size(), 1);
}

TEST_F(ComputerMoveTest, ANewGameDuringThePauseAbandonsTheComputersMove) {
  BlueMoves();
  ASSERT_NO_FATAL_FAILURE(UntilThePause());
  engine::TPlayPlane* board = Form1->Game().Plane.get();
  // A new 19 × 12 game, with Blue bubbles (that can move) wherever the computer could have
  // aimed on the old 7 × 7 board.
  QTimer::singleShot(200, [board] {
    board->Restart(19, 12);
    for (int x = 0; x <= 6; ++x)
      for (int y = 0; y <= 6; ++y)
        if (!board->BubbleAt(x, y)) {
          auto bubble = std::make_unique<engine::TBubble>(*board, x, y, rules::kBlue, false);
          bubble->Settle();
          board->PutBubble(std::move(bubble));
        }
  });
  RunUntilBlueToMove();
  EXPECT_EQ(Form1->Game().Plane.get(), board);
  EXPECT_EQ(board->FPlayer(), rules::kBlue);
  EXPECT_FALSE(board->FSelected());  // the stale click selected nothing of Blue's
  EXPECT_FALSE(Form1->Game().TurnFinished);
  EXPECT_FALSE(Form1->ComputerBusy());
}

TEST_F(ComputerMoveTest, AChoiceForATurnThatIsOverLandsNothing) {
  BlueMoves();
  forms::ComputerTurn& turn = Form1->Computer();
  // A turn abandoned before its choice came, as a close or a new game abandons it.
  const std::uint64_t stale = turn.Begin();
  turn.Abandon();
  const rules::BoardShape& shape = Form1->Game().Plane->Shape();
  const rules::Move choice = shape.MoveBetween(rules::Cell{6, 6}, rules::Cell{5, 5});
  Form1->ComputerChose(stale, choice);
  EXPECT_FALSE(Form1->ComputerBusy());
  EXPECT_FALSE(Form1->Timer3.isActive());
  EXPECT_FALSE(Form1->Game().Plane->FSelected());

  // A later turn takes its own choice once, and no other.
  const std::uint64_t current = turn.Begin();
  EXPECT_FALSE(turn.Chosen(stale, choice));
  EXPECT_TRUE(turn.Chosen(current, choice));
  EXPECT_FALSE(turn.Chosen(current, choice));
  EXPECT_EQ(turn.Current(), forms::ComputerTurn::Stage::Pausing);
  const auto finished = turn.FinishPause();
  ASSERT_TRUE(finished.has_value());
  EXPECT_EQ(shape.From(*finished), (rules::Cell{6, 6}));
  EXPECT_EQ(shape.To(*finished), (rules::Cell{5, 5}));
  EXPECT_FALSE(turn.FinishPause().has_value());
  EXPECT_FALSE(turn.Busy());
}
