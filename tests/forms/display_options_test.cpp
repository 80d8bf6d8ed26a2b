// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Configuration > Shapes as well as colours and Configuration > Animations: the items in either
// language, the animation settings exclusive, both choices remembered; and what the shapes
// change on the board picture: Green's bubbles marked, a jump's targets dotted, and with the
// option off again every pixel as the design draws it.
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "engine/geometry.h"
#include "forms/board/artwork.h"
#include "platform/canvas.h"
#include "tests/support/picture_check.h"
#include "window_fixture.h"

namespace {

using game::Animations;
using testing_display::PictureMatches;
using testing_display::SamePicture;

constexpr Animations kAnimations[] = {Animations::AsDesigned, Animations::Fast, Animations::None};
const char* const kAnimationItems[] = {"Animationsasdesigned1", "Animationsfast1", "Animationsnone1"};

class DisplayOptionsMenu : public WindowsTest, public ::testing::WithParamInterface<bool> {
 protected:
  static QMenu* Menu(const char* name) { return Form1->findChild<QMenu*>(QString::fromLatin1(name)); }
  static const QMenu* MenuHolding(QAction* item) {
    for (const QMenu* menu : Form1->findChildren<QMenu*>())
      if (menu->actions().contains(item)) return menu;
    return nullptr;
  }
  static bool ShowsMarkedPictures() {
    const platform::ImageList& green = Game().Lists().ImageList3;
    const engine::ImageLists plain = forms::LoadImageLists();
    return !testing_display::SamePicture(green.Frame(0), plain.ImageList3.Frame(0));
  }
  static void CheckAnimationsChosen(std::size_t chosen) {
    for (std::size_t i = 0; i < std::size(kAnimationItems); ++i)
      EXPECT_EQ(Action(kAnimationItems[i])->isChecked(), i == chosen) << kAnimationItems[i];
    EXPECT_EQ(Game().AnimationsShown(), kAnimations[chosen]);
  }
};

TEST_P(DisplayOptionsMenu, ItemsAreCaptionedInTheLanguageExclusiveAndRemembered) {
  const bool czech = GetParam();
  ASSERT_NO_FATAL_FAILURE(ChooseLanguage(czech));
  QMenu* const animations = Menu("Animations1");
  ASSERT_NE(animations, nullptr);
  struct Caption {
    std::function<QString()> text;
    const char* english;
    const char* czechText;
  };
  const Caption captions[] = {
      {[] { return Action("Shapesandcolours1")->text(); }, "Shapes as well as colours", "Tvary i barvy"},
      {[=] { return animations->title(); }, "Animations", "Animace"},
      {[] { return Action("Animationsasdesigned1")->text(); }, "As designed", "Jak navrzeno"},
      {[] { return Action("Animationsfast1")->text(); }, "Fast", "Rychle"},
      {[] { return Action("Animationsnone1")->text(); }, "None", "Zadne"},
  };
  for (const Caption& c : captions) EXPECT_EQ(c.text(), QString::fromLatin1(czech ? c.czechText : c.english));
  // Both sit in the Configuration menu, beside the options kept there.
  QAction* const shapes = Action("Shapesandcolours1");
  const QMenu* configuration = MenuHolding(Action("Showlastmove1"));
  ASSERT_NE(configuration, nullptr);
  EXPECT_TRUE(configuration->actions().contains(shapes));
  EXPECT_TRUE(configuration->actions().contains(animations->menuAction()));

  // On a first run: the design's pictures and animations.
  EXPECT_TRUE(shapes->isCheckable());
  EXPECT_FALSE(shapes->isChecked());
  EXPECT_FALSE(ShowsMarkedPictures());
  CheckAnimationsChosen(0);

  // The animation settings are exclusive, whichever is chosen after whichever.
  for (const std::size_t chosen : {2u, 1u, 0u, 2u, 1u}) {
    SCOPED_TRACE(kAnimationItems[chosen]);
    Action(kAnimationItems[chosen])->trigger();
    CheckAnimationsChosen(chosen);
  }
  shapes->trigger();
  EXPECT_TRUE(ShowsMarkedPictures());

  // The next run starts with both choices.
  EndProgram();
  StartProgram();
  EXPECT_TRUE(Action("Shapesandcolours1")->isChecked());
  EXPECT_TRUE(ShowsMarkedPictures());
  CheckAnimationsChosen(1);
  Action("Shapesandcolours1")->trigger();
  Action("Animationsasdesigned1")->trigger();
  EndProgram();
  StartProgram();
  EXPECT_FALSE(Action("Shapesandcolours1")->isChecked());
  EXPECT_FALSE(ShowsMarkedPictures());
  CheckAnimationsChosen(0);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndCzech, DisplayOptionsMenu, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Czech" : "English"; });

class ShapesOption : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    Timer("Timer2")->stop();  // no random pulses: the pictures compared hold still
    SetComputerPlaysGreen(false);
    Action("Largeplayerturn1")->trigger();  // the indicator window shows, its picture drawn
    ASSERT_TRUE(Form4->isVisible());
    Ticks(20);  // the starting bubbles have grown
  }
  static void SetShapes(bool on) {
    QAction* shapes = Action("Shapesandcolours1");
    if (shapes->isChecked() != on) shapes->trigger();
    ASSERT_EQ(shapes->isChecked(), on);
  }
  static bool InCell(int x, int y, rules::Cell cell) {
    return x >= engine::CellOrigin(cell.X) && x < engine::CellOrigin(cell.X) + 30 && y >= engine::CellOrigin(cell.Y) &&
           y < engine::CellOrigin(cell.Y) + 30;
  }
  static bool InAnyCell(int x, int y, std::initializer_list<rules::Cell> cells) {
    for (const rules::Cell cell : cells)
      if (InCell(x, y, cell)) return true;
    return false;
  }
  static bool CellDiffers(const platform::Bitmap& a, const platform::Bitmap& b, rules::Cell cell) {
    for (int y = engine::CellOrigin(cell.Y); y < engine::CellOrigin(cell.Y) + 30; ++y)
      for (int x = engine::CellOrigin(cell.X); x < engine::CellOrigin(cell.X) + 30; ++x)
        if (a.Pixel(x, y) != b.Pixel(x, y)) return true;
    return false;
  }
  static const platform::Bitmap& Picture() { return Game().Picture(); }
};

TEST_F(ShapesOption, MarksGreensBubblesAndDotsJumpTargetsAndOffRestoresEveryPixel) {
  // Blue's corner bubble selected as designed, for later.
  Game().ClickCell({0, 0});
  const platform::Bitmap plainSelected = Picture();
  Game().ClickCell({0, 0});
  const platform::Bitmap plain = Picture();
  const platform::Bitmap plainIndicator = Game().IndicatorPicture();

  // On: Green's two corner bubbles carry the mark; nothing else changes, Blue's bubbles and
  // the indicator (Blue to move) included.
  ASSERT_NO_FATAL_FAILURE(SetShapes(true));
  const std::initializer_list<rules::Cell> green = {{6, 0}, {0, 6}};
  EXPECT_TRUE(PictureMatches(Picture(), [&](int x, int y) {
    return InAnyCell(x, y, green) ? Picture().Pixel(x, y) : plain.Pixel(x, y);
  }));
  for (const rules::Cell cell : green) EXPECT_TRUE(CellDiffers(Picture(), plain, cell)) << cell.X << ", " << cell.Y;
  EXPECT_TRUE(SamePicture(Game().IndicatorPicture(), plainIndicator));

  // A selection: the clone targets cross-hatched as designed, the jump targets dotted.
  Game().ClickCell({0, 0});
  const std::initializer_list<rules::Cell> clones = {{1, 0}, {0, 1}, {1, 1}};
  const std::initializer_list<rules::Cell> jumps = {{2, 0}, {2, 1}, {2, 2}, {0, 2}, {1, 2}};
  EXPECT_TRUE(PictureMatches(Picture(), [&](int x, int y) -> platform::TColor {
    if (InAnyCell(x, y, clones)) return testing_display::HatchPixel(x, y, platform::clBlueClone);
    if (InAnyCell(x, y, jumps)) return platform::Canvas::OnDots(x, y) ? platform::clBlueJump : platform::clBoard;
    return InAnyCell(x, y, green) ? Picture().Pixel(x, y) : plainSelected.Pixel(x, y);
  }));

  // Off while selected: the selection as the design draws it, then the resting board.
  ASSERT_NO_FATAL_FAILURE(SetShapes(false));
  EXPECT_TRUE(SamePicture(Picture(), plainSelected));
  Game().ClickCell({0, 0});
  EXPECT_TRUE(SamePicture(Picture(), plain));
}

TEST_F(ShapesOption, TheIndicatorMarksGreenToMoveAndEveryPictureReturnsWhenOff) {
  Game().ClickCell({0, 0});
  Game().ClickCell({1, 1});  // Blue clones; Green is to move once the clone has grown
  // Mid-growth the indicator still shows Blue, on or off.
  const platform::Bitmap blueToMove = Game().IndicatorPicture();
  ASSERT_NO_FATAL_FAILURE(SetShapes(true));
  EXPECT_TRUE(SamePicture(Game().IndicatorPicture(), blueToMove));
  ASSERT_NO_FATAL_FAILURE(SetShapes(false));
  Ticks(40);
  ASSERT_EQ(Game().State().Plane->FPlayer(), rules::kGreen);
  ASSERT_FALSE(Game().State().TurnFinished);
  const platform::Bitmap plain = Picture();
  const platform::Bitmap plainIndicator = Game().IndicatorPicture();
  ASSERT_FALSE(SamePicture(plainIndicator, blueToMove));

  ASSERT_NO_FATAL_FAILURE(SetShapes(true));
  EXPECT_FALSE(SamePicture(Game().IndicatorPicture(), plainIndicator));
  ASSERT_NO_FATAL_FAILURE(SetShapes(false));
  EXPECT_TRUE(SamePicture(Game().IndicatorPicture(), plainIndicator));
  EXPECT_TRUE(SamePicture(Picture(), plain));
}

}  // namespace
