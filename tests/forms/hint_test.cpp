// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hints: the strongest level's move for the player to move, framed on the board for a moment
// without selecting anything; any click, key or new game ends it, and a game that had one is
// assisted.
#include <QElapsedTimer>
#include <QTest>

#include "engine/play_plane.h"
#include "engine/saved_game.h"
#include "forms/board/board_view.h"
#include "window_fixture.h"

namespace {

class HintTest : public WindowsTest {
 protected:
  // A 3 × 3 game, Blue to move, in which one move only wins at once: the clone from (0, 0) to
  // (1, 1) turns all three Green bubbles.
  void LoadOneWinningMove() {
    const std::int32_t B = engine::kBlueCode, G = engine::kGreenCode, E = engine::kEmptyCode;
    const std::string path = folder.filePath("one_win.kbsf").toStdString();
    engine::WriteSavedGame(path, {3, 3, rules::kBlue, 1, {B, E, G, E, E, G, E, E, G}});
    ASSERT_TRUE(Game().Load(path));
    Ticks(20);
    ASSERT_TRUE(Action("Hint1")->isEnabled());
  }
  static bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QTest::qWait(5);
    return done();
  }
  static QRgb OnScreen(int x, int y) { return Image2()->grab().toImage().pixel(x, y); }
};

TEST_F(HintTest, FramesTheStrongestMoveWithoutSelectingAndAClickEndsIt) {
  Form1->show();
  ASSERT_NO_FATAL_FAILURE(LoadOneWinningMove());
  EXPECT_FALSE(Game().Assisted());
  Action("Hint1")->trigger();
  ASSERT_TRUE(WaitFor([] { return Game().HintShown().has_value(); }, 3000));

  const rules::Move hint = *Image2()->Hint();
  const rules::BoardShape& shape = Game().State().Plane->Shape();
  ASSERT_TRUE(hint.HasSource());
  EXPECT_EQ(shape.From(hint), (rules::Cell{0, 0}));
  EXPECT_EQ(shape.To(hint), (rules::Cell{1, 1}));
  // Both squares framed on screen in the hint's colour; nothing selected, nothing hatched.
  EXPECT_EQ(OnScreen(0, 15), forms::BoardView::kHintColour);
  EXPECT_EQ(OnScreen(31 + 15, 31), forms::BoardView::kHintColour);
  EXPECT_EQ(OnScreen(62 + 15, 62), platform::ToPixel(platform::clBlack));  // a cell not hinted
  EXPECT_FALSE(Game().State().Plane->FSelected());
  EXPECT_TRUE(Game().Assisted());

  // A click ends it; the board is as it was before the hint.
  QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(77, 77));
  EXPECT_FALSE(Game().HintShown().has_value());
  EXPECT_EQ(OnScreen(0, 15), platform::ToPixel(platform::clBlack));
}

TEST_F(HintTest, GoesByItselfAndAKeyOrANewGameEndsItBeforeItsAnswerComes) {
  ASSERT_NO_FATAL_FAILURE(LoadOneWinningMove());
  Action("Hint1")->trigger();
  ASSERT_TRUE(WaitFor([] { return Game().HintShown().has_value(); }, 3000));
  EXPECT_TRUE(WaitFor([] { return !Game().HintShown().has_value(); }, 2500));  // about 1.5 s

  struct Case {
    const char* name;
    std::function<void()> end;
  };
  const Case cases[] = {
      {"a key", [] { QTest::keyClick(Form1, Qt::Key_Left); }},
      {"a new game", [] { Form1->StartNewGame(5, 5, true); }},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(LoadOneWinningMove());
    Action("Hint1")->trigger();
    c.end();
    // Whatever the search finds for the old position is dropped.
    QTest::qWait(1300);
    EXPECT_FALSE(Game().HintShown().has_value()) << c.name;
  }
}

}  // namespace
