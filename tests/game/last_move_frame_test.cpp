// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The frames of the last move: two games play the same moves, one showing the last move and
// one not. After every click and every step, the first differs from the second only on the
// borders of the last move's two cells, which are framed (the selected cell's red frame drawn
// over them); the second keeps a plain black grid, as a board without the option always has.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "game/kept_position.h"
#include "engine/play_plane.h"
#include "tests/support/picture_check.h"
#include "tests/support/test_display.h"

namespace {

using rules::kBlue;
using rules::kGreen;
using platform::TColor;
using testing_display::OnCellBorder;
using testing_display::OnGridLine;
using testing_display::PictureMatches;
using testing_display::SamePicture;
using testing_display::TestGame;

using Cells = std::pair<rules::Cell, rules::Cell>;

// The cells of the board's last move: the bubble that made it and its target.
std::optional<Cells> LastMoveCells(TestGame& g) {
  const auto& move = g.board().LastMove();
  if (!move) return std::nullopt;
  return Cells{g.board().Shape().From(*move), g.board().Shape().To(*move)};
}

bool OnSelectedBorder(TestGame& g, int x, int y) {
  return g.board().FSelected() && OnCellBorder(x, y, g.board().FSelX(), g.board().FSelY());
}

class LastMoveFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    shown.game.display.showLastMove = true;
    for (TestGame* g : {&shown, &plain}) {
      // Blue in a corner, Green two cells from it and in the far corner.
      g->SetPosition({{0, 0, kBlue}, {2, 2, kGreen}, {4, 4, kGreen}});
      g->SetMover(kBlue);
    }
  }

  // The same action on both games, then the pictures compared.
  void Both(const std::string& what, const std::function<void(TestGame&)>& action) {
    SCOPED_TRACE(what);
    action(shown);
    action(plain);
    Check();
  }
  void Click(int x, int y) {
    Both("click (" + std::to_string(x) + ", " + std::to_string(y) + ")", [=](TestGame& g) { g.board().Click(x, y); });
  }
  // Steps both games until they rest, comparing after every step.
  void StepToRest() {
    for (int step = 1; step < 100; ++step) {
      Both("step " + std::to_string(step), [](TestGame& g) { g.board().Tick(); });
      if (shown.game.AllIdle && plain.game.AllIdle) return;
    }
    FAIL() << "the games did not come to rest";
  }

  void Check() {
    ASSERT_EQ(LastMoveCells(shown), LastMoveCells(plain));
    const auto move = LastMoveCells(shown);
    EXPECT_TRUE(PictureMatches(shown.image(), [&](int x, int y) -> TColor {
      const bool framed = move && (OnCellBorder(x, y, move->first.X, move->first.Y) ||
                                   OnCellBorder(x, y, move->second.X, move->second.Y));
      return framed && !OnSelectedBorder(shown, x, y) ? platform::clLastMove : plain.image().Pixel(x, y);
    }));
    EXPECT_TRUE(PictureMatches(plain.image(), [&](int x, int y) -> TColor {
      if (!OnGridLine(x, y)) return plain.image().Pixel(x, y);
      return OnSelectedBorder(plain, x, y) ? platform::clRed : platform::clBlack;
    }));
  }

  TestGame shown{5, 5};
  TestGame plain{5, 5};
};

TEST_F(LastMoveFrames, FrameTheLastMoveUntilTheNextAndLeaveEverythingElseAsItIs) {
  Check();  // no move yet: nothing framed
  // Blue jumps from the corner; its empty cell and the new bubble are framed while it grows.
  Click(0, 0);
  Click(0, 2);
  ASSERT_EQ(LastMoveCells(shown), (Cells{{0, 0}, {0, 2}}));
  EXPECT_TRUE(shown.board().LastMove()->jump);
  StepToRest();
  const game::KeptPosition afterJump = game::KeepPosition(shown.game);

  // Green's selection hatches the framed empty corner; deselecting erases the hatch. The
  // frames stay whole throughout.
  Click(2, 2);
  ASSERT_TRUE(shown.board().FSelected());
  Click(2, 2);
  // Green clones next to its own bubble: the frames move to (2, 2) and (1, 1), which share a
  // corner, and the new bubble takes (0, 2) while the old frames are gone.
  Click(2, 2);
  Click(1, 1);
  ASSERT_EQ(LastMoveCells(shown), (Cells{{2, 2}, {1, 1}}));
  EXPECT_FALSE(shown.board().LastMove()->jump);
  StepToRest();
  ASSERT_EQ(shown.at(0, 2)->FOwner(), kGreen);

  // Green's own framed bubble selected (as a game would not have it, the mover having just
  // moved): the red frame lies over the last move's, which is whole again once deselected.
  shown.SetMover(kGreen);
  plain.SetMover(kGreen);
  Click(1, 1);
  ASSERT_TRUE(shown.board().FSelected());
  Click(1, 1);

  // Turned off, the picture is the one that never showed frames; turned on, they come back.
  shown.game.display.showLastMove = false;
  shown.board().RedrawFrames();
  EXPECT_TRUE(SamePicture(shown.image(), plain.image()));
  shown.game.display.showLastMove = true;
  shown.board().RedrawFrames();
  Check();

  // A kept position comes back with its last move framed.
  Both("restored", [&](TestGame& g) { game::RestorePosition(g.game, afterJump); });
  ASSERT_EQ(LastMoveCells(shown), (Cells{{0, 0}, {0, 2}}));
}

}  // namespace
