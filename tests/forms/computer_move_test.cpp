// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's move through the real main window: a selection shown for a second while the
// board stands still, then the move; and the window closed in the middle of that second.
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <vector>

#include "engine/play_plane.h"
#include "forms/board/board_view.h"
#include "game/game_player.h"
#include "rules/board_shape.h"
#include "window_fixture.h"

namespace {

// A computer player whose answer comes only when the test gives it, as from a computation made
// elsewhere that nothing stops.
class LateAnswers : public game::GamePlayer {
 public:
  QString Name() const override { return QStringLiteral("late"); }
  void Ask(std::uint64_t ticket, engine::GameState&, Answer answer) override {
    tickets.push_back(ticket);
    answer_ = std::move(answer);
  }
  void Give(std::uint64_t ticket, const rules::Move& move) { answer_(ticket, move); }
  std::vector<std::uint64_t> tickets;  // of the questions asked, in order

 private:
  Answer answer_;
};

class ComputerMoveTest : public WindowsTest {
 protected:
  // Blue clones from (0, 0) to (1, 1) with the mouse once the starting bubbles have grown.
  void BlueMoves() {
    Ticks(20);
    QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(40, 40));
    ASSERT_EQ(Game().State().Plane->FPlayer(), rules::kGreen);
  }
  // Steps the game loop until the clone has grown, the turn has passed and the computer has
  // chosen: its pause has begun.
  void UntilThePause() {
    for (int i = 0; i < 40 && !Game().ComputerBusy(); ++i) Game().Timer1Timer();
    ASSERT_EQ(Game().ComputerStage(), game::ComputerTurn::Stage::Pausing);
  }
  // Runs the game loop until the computer's move is over: its pause is a second of events.
  void RunUntilBlueToMove() {
    QElapsedTimer clock;
    clock.start();
    const auto computerToMove = [] {
      return Game().ComputerBusy() || Game().State().Plane->FPlayer() == rules::kGreen;
    };
    while (Game().State().Plane && computerToMove() && clock.elapsed() < 5000) {
      Game().Timer1Timer();
      QTest::qWait(10);
    }
  }
  LateAnswers late;  // outlives the windows, which may still name it as Green's player
};
}  // namespace

TEST_F(ComputerMoveTest, TheSelectionStaysForASecondWhileTheBoardStandsStill) {
  BlueMoves();
  ASSERT_NO_FATAL_FAILURE(UntilThePause());
  bool checked = false;
  QTimer::singleShot(300, [&] {
    checked = true;
    auto& board = *Game().State().Plane;
    EXPECT_TRUE(Game().ComputerBusy());
    EXPECT_TRUE(Game().ComputerPausing());
    ASSERT_TRUE(board.FSelected());
    EXPECT_EQ(board.BubbleAt(board.FSelX(), board.FSelY())->FOwner(), rules::kGreen);
    // The selected cell is framed in red on the picture.
    EXPECT_EQ(Game().Picture().Pixel(31 * board.FSelX(), 31 * board.FSelY()), platform::clRed);
    // Presses are ignored and the game loop does not step.
    const auto before = board.FCells().size();
    const bool idleBefore = Game().State().AllIdle;
    QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(10, 10));
    Game().Timer1Timer();
    EXPECT_TRUE(board.FSelected());
    EXPECT_EQ(board.FCells().size(), before);
    EXPECT_EQ(Game().State().AllIdle, idleBefore);
  });
  QElapsedTimer clock;
  clock.start();
  RunUntilBlueToMove();
  EXPECT_TRUE(checked);
  EXPECT_GE(clock.elapsed(), 900);
  auto& board = *Game().State().Plane;
  EXPECT_EQ(board.FPlayer(), rules::kBlue);
  EXPECT_FALSE(board.FSelected());
  EXPECT_FALSE(Game().ComputerBusy());
  EXPECT_FALSE(Game().ComputerPausing());
  EXPECT_TRUE(Game().State().TurnFinished);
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
  EXPECT_EQ(Game().State().Plane, nullptr);
  EXPECT_FALSE(Game().ComputerBusy());
  EXPECT_FALSE(Game().ComputerPausing());
  EXPECT_EQ(exitQuestions.size(), 1);
}

TEST_F(ComputerMoveTest, ANewGameDuringThePauseAbandonsTheComputersMove) {
  BlueMoves();
  ASSERT_NO_FATAL_FAILURE(UntilThePause());
  engine::TPlayPlane* board = Game().State().Plane.get();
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
  EXPECT_EQ(Game().State().Plane.get(), board);
  EXPECT_EQ(board->FPlayer(), rules::kBlue);
  EXPECT_FALSE(board->FSelected());  // the stale click selected nothing of Blue's
  EXPECT_FALSE(Game().State().TurnFinished);
  EXPECT_FALSE(Game().ComputerBusy());
}

TEST_F(ComputerMoveTest, AChoiceForATurnThatIsOverLandsNothing) {
  Game().SetPlayer(rules::kGreen, late);
  BlueMoves();
  Ticks(40);  // the clone grows, the turn passes and the computer is asked
  ASSERT_EQ(late.tickets.size(), 1u);
  ASSERT_EQ(Game().ComputerStage(), game::ComputerTurn::Stage::Choosing);
  // The turn is abandoned before its choice came, as a new game abandons it; the choice comes
  // afterwards, for Blue's grown bubble at (6, 6), which a click would now select.
  Game().NewGame(7, 7);
  Ticks(20);
  const rules::BoardShape& shape = rules::BoardShape::Of(7, 7);
  late.Give(late.tickets[0], shape.MoveBetween(rules::Cell{6, 6}, rules::Cell{5, 5}));
  EXPECT_FALSE(Game().ComputerBusy());
  EXPECT_FALSE(Game().ComputerPausing());
  EXPECT_FALSE(Game().State().Plane->FSelected());

  // A later turn takes its own choice once, and no other.
  game::ComputerTurn turn;
  const std::uint64_t stale = turn.Begin();
  turn.Abandon();
  const rules::Move choice = shape.MoveBetween(rules::Cell{6, 6}, rules::Cell{5, 5});
  const std::uint64_t current = turn.Begin();
  EXPECT_FALSE(turn.Chosen(stale, choice));
  EXPECT_TRUE(turn.Chosen(current, choice));
  EXPECT_FALSE(turn.Chosen(current, choice));
  EXPECT_EQ(turn.Current(), game::ComputerTurn::Stage::Pausing);
  const auto finished = turn.FinishPause();
  ASSERT_TRUE(finished.has_value());
  EXPECT_EQ(shape.From(*finished), (rules::Cell{6, 6}));
  EXPECT_EQ(shape.To(*finished), (rules::Cell{5, 5}));
  EXPECT_FALSE(turn.FinishPause().has_value());
  EXPECT_FALSE(turn.Busy());
}
