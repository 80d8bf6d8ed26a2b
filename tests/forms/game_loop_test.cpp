// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game loop's sleep over a resting board: when it sleeps, what wakes it, and that the
// steps it then makes show everything a click or a pulse drew.
#include <QEventLoop>
#include <QImage>
#include <functional>
#include <QTest>
#include <QTimer>

#include "engine/animation.h"
#include "engine/play_plane.h"
#include "forms/board/board_view.h"
#include "window_fixture.h"

using namespace std::chrono_literals;

namespace {

TEST(GameLoopBeat, TheWaitRunsToTheBeatRoundedUpToWholeMilliseconds) {
  struct Case {
    std::chrono::nanoseconds elapsed;
    std::int64_t beat;
    std::chrono::milliseconds wait;
  };
  const Case cases[] = {{0ns, 0, 0ms},          {0ns, 1, 20ms},       {1ns, 1, 20ms},
                        {5ms, 1, 15ms},         {19'500us, 1, 1ms},   {20ms, 1, 0ms},
                        {45'200us, 3, 15ms},    {45'200us, 5, 55ms},  {90ms, 2, 0ms},
                        {3'600'010ms, 180'001, 10ms}};
  for (const Case& c : cases)
    EXPECT_EQ(game::TimeToBeat(c.elapsed, c.beat, 20ms), c.wait) << c.elapsed.count() << " to " << c.beat;
}

class GameLoopTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    Timer("Timer2")->stop();  // no random pulses: the board comes to rest and stays there
    Form1->show();
  }
  // The timer asleep over a board where nothing moves (right after a click it still dozes,
  // but not for long).
  static bool Asleep() {
    return Game().GameLoopDozing() && !Timer("Timer1")->isActive() && engine::BoardRests(Game().State()) &&
           Game().QuietSteps() == engine::kForever;
  }
  // Blue clones from (0, 0) to (1, 1) and the computer, Green, chooses its reply: its
  // one-second pause begins.
  static void ComputerPauses() {
    Game().ClickCell({0, 0});
    Game().ClickCell({1, 1});
    for (int i = 0; i < 40 && !Game().ComputerBusy(); ++i) Game().Timer1Timer();
    ASSERT_TRUE(Game().ComputerPausing());
  }
  static QImage CellOnScreen(int x, int y) {
    return Image2()->grab().toImage().copy(31 * x + 1, 31 * y + 1, 30, 30);
  }
  static engine::TPlayPlane& Board() { return *Game().State().Plane; }
  static QRgb OnScreen(int x, int y) { return Image2()->grab().toImage().pixel(x, y); }
  // Runs the event loop as the program does (waiting for events, which is when the sleeping
  // loop is woken), until `done` holds or `ms` have passed; returns `done`.
  static bool RunUntil(const std::function<bool()>& done, int ms) {
    QEventLoop loop;
    QTimer check, limit;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
      if (done()) loop.quit();
    });
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    check.start(5);
    limit.start(ms);
    if (!done()) loop.exec();
    return done();
  }
};

TEST_F(GameLoopTest, SleepsOnceTheBoardRestsAndAClickWakesItToShowTheSelection) {
  ASSERT_TRUE(RunUntil(Asleep, 3000));
  EXPECT_TRUE(engine::BoardRests(Game().State()));
  EXPECT_EQ(OnScreen(0, 0), QColor(Qt::black).rgb());  // the grid at (0, 0)
  QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(10, 10));  // Blue's corner bubble
  ASSERT_TRUE(Board().FSelected());
  // One step shows the selection's red frame, and the loop sleeps again.
  ASSERT_TRUE(RunUntil([] { return Asleep() && OnScreen(0, 0) == QColor(Qt::red).rgb(); }, 1000));
  EXPECT_TRUE(Game().Picture().Dirty().Empty());
  // The move wakes it too, and it sleeps again only after the turn has passed.
  QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(40, 40));
  SetComputerPlaysGreen(false);
  ASSERT_TRUE(RunUntil(Asleep, 3000));
  EXPECT_EQ(Board().FPlayer(), rules::kGreen);
  EXPECT_EQ(Board().BubbleAt(1, 1)->FState(), engine::asIdle);
  EXPECT_EQ(Game().StatusBar1().PanelText(0), "3     ( 60% )");
}

TEST_F(GameLoopTest, APulseIsShownWhileTheTimerSleepsThroughItsQuietSteps) {
  ASSERT_TRUE(RunUntil(Asleep, 3000));
  const QImage full = CellOnScreen(0, 0);
  Board().BubbleAt(0, 0)->StartPulse();
  ASSERT_TRUE(RunUntil([&] { return CellOnScreen(0, 0) != full; }, 1000));  // the smaller picture
  EXPECT_EQ(Board().BubbleAt(0, 0)->FState(), engine::asPulsing);
  ASSERT_TRUE(RunUntil([&] { return Asleep() && CellOnScreen(0, 0) == full; }, 1000));
  EXPECT_EQ(Board().BubbleAt(0, 0)->FState(), engine::asIdle);  // all ten steps of the pulse ran
}

TEST_F(GameLoopTest, AnEventFindsTheQuietStepsMadeButNotTheNextOneThatShowsSomething) {
  ASSERT_TRUE(RunUntil(Asleep, 3000));
  // A pulse just started draws nothing on its first step and the full bubble on its second,
  // so the loop plans one quiet step and a wake-up for the one after.
  bool started = false;
  QTimer::singleShot(0, [&] {
    Board().BubbleAt(0, 0)->StartPulse();
    started = true;
  });
  ASSERT_TRUE(RunUntil([&] { return started; }, 1000));
  ASSERT_TRUE(Game().GameLoopDozing());
  QTest::qSleep(70);  // beats pass while no event is handled
  QEvent nudge(QEvent::User);
  QCoreApplication::sendEvent(Form1, &nudge);
  EXPECT_EQ(Board().BubbleAt(0, 0)->FFrame(), 1);  // the quiet step was made before the event
  ASSERT_TRUE(RunUntil([] { return Board().BubbleAt(0, 0)->FFrame() >= 2; }, 1000));  // on its wake-up
}

TEST_F(GameLoopTest, NoStepIsQuietWhileTheComputerIsToMoveOrSomethingWaitsToBeShown) {
  ASSERT_TRUE(RunUntil(Asleep, 3000));
  SetComputerPlaysGreen(true);
  struct Case {
    const char* name;
    std::function<void()> change, undo;
    int quiet;
  };
  const int allQuiet = engine::kForever;
  engine::GameState& state = BoardState();
  const Case cases[] = {
      {"a resting board, Blue to move", [] {}, [] {}, allQuiet},
      {"Green to move, played by the computer", [] { Board().SwitchPlayer(); }, [] { Board().SwitchPlayer(); }, 0},
      {"Green to move, played by a person",
       [] { Board().SwitchPlayer(); SetComputerPlaysGreen(false); },
       [] { Board().SwitchPlayer(); SetComputerPlaysGreen(true); }, allQuiet},
      // A person plays Green from its next move, so that only the pause keeps the loop awake.
      {"the computer's pause",
       [] { ComputerPauses(); SetComputerPlaysGreen(false); },
       [] { SetComputerPlaysGreen(true); EXPECT_TRUE(RunUntil(Asleep, 3000)); }, 0},
      {"a pulse just started", [] { Board().BubbleAt(0, 0)->StartPulse(); }, [] { Board().BubbleAt(0, 0)->Settle(); }, 1},
      {"an end of turn pending", [&] { state.TurnFinished = true; }, [&] { state.TurnFinished = false; }, 0},
      {"something drawn", [] { Game().Picture().MarkDirty({0, 0, 1, 1}); }, [] { Game().Picture().TakeDirty(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_EQ(Game().QuietSteps(), c.quiet);
    c.undo();
  }
  Game().Close();  // no board any more
  EXPECT_EQ(Game().QuietSteps(), allQuiet);
}

// With the game's own timers: under every animation setting a move settles, the turn passes
// and the loop sleeps again; with none, no bubble pulses.
TEST_F(GameLoopTest, EveryAnimationSettingSettlesAMoveAndSleepsAgain) {
  SetComputerPlaysGreen(false);
  for (const game::Animations animations :
       {game::Animations::AsDesigned, game::Animations::Fast, game::Animations::None}) {
    SCOPED_TRACE(static_cast<int>(animations));
    Game().SetAnimations(animations);
    Form1->StartNewGame(7, 7, false);
    ASSERT_TRUE(RunUntil(Asleep, 3000));
    Game().ClickCell({0, 0});
    Game().ClickCell({1, 1});
    ASSERT_TRUE(RunUntil([] { return Asleep() && Board().FPlayer() == rules::kGreen; }, 3000));
    EXPECT_EQ(Board().BubbleAt(1, 1)->FState(), engine::asIdle);
    EXPECT_EQ(Game().StatusBar1().PanelText(0), "3     ( 60% )");
  }
  // Two hundred of the pulse timer's beats would start a pulse on some bubble almost surely.
  for (int beat = 0; beat < 200; ++beat) {
    Game().Timer2Timer();
    for (const auto& bubble : Board().FCells()) ASSERT_FALSE(bubble && bubble->FState() == engine::asPulsing);
  }
}

TEST_F(GameLoopTest, ClosingTheWindowStopsTheLoopEvenAsleep) {
  ASSERT_TRUE(RunUntil(Asleep, 3000));
  exitAnswer = true;
  Action("Exit1")->trigger();
  EXPECT_FALSE(Game().GameLoopRunning());
  RunUntil([] { return false; }, 60);
  EXPECT_FALSE(Timer("Timer1")->isActive());
}

}  // namespace
