// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/invariants.h"

#include "tests/support/picture_check.h"

namespace testing_display {

namespace {
// The largest frame counter each animation state reaches.
int MaxFrame(std::uint8_t state) {
  // Growing and vanishing share one frame range; idle and any other state allow only frame 0.
  switch (state) {
    case engine::asGrowing:
    case engine::asVanishing: return engine::kGrowSteps;
    case engine::asTurning: return engine::kTurnSteps;
    case engine::asPulsing: return 5;
    default: return 0;
  }
}
}  // namespace

::testing::AssertionResult BubblesConsistent(const engine::TPlayPlane& board) {
  // A slot maps to its cell row by row: with FSizeX 7, slot 16 is cell (2, 2).
  for (int slot = 0; slot < int(board.FCells().size()); ++slot) {
    const engine::TBubble* b = board.FCells()[std::size_t(slot)].get();
    if (!b) continue;
    const int x = slot % board.FSizeX(), y = slot / board.FSizeX();
    // Every failure names the slot and its cell before the detail, so a message points at the
    // bubble at once.
    auto fail = [&] {
      return ::testing::AssertionFailure() << "bubble in slot " << slot << " (" << x << ", " << y << "): ";
    };
    if (b->FX() != x || b->FY() != y) return fail() << "FX, FY = " << b->FX() << ", " << b->FY();
    // Any owner value above kGreen is refused, which leaves only the two players.
    if (b->FOwner() > rules::kGreen) return fail() << "owner " << int(b->FOwner());
    // Any state value above asIdle is refused as out of range.
    if (b->FState() > engine::asIdle) return fail() << "state " << int(b->FState());
    // A turning bubble must turn from its opponent's colour; in every other state FTurnFrom must
    // hold kNoOwner.
    if (b->FState() == engine::asTurning) {
      if (b->FTurnFrom() != b->Opponent())
        return fail() << "turning from " << int(b->FTurnFrom()) << " to " << int(b->FOwner());
    } else if (b->FTurnFrom() != rules::kNoOwner) {
      return fail() << "FTurnFrom " << int(b->FTurnFrom()) << " in state " << int(b->FState());
    }
    if (b->FState() == engine::asIdle && b->FFrame() != 0) return fail() << "idle with frame " << b->FFrame();
    // Frames run from 0 up to MaxFrame of the state, inclusive.
    if (b->FFrame() < 0 || b->FFrame() > MaxFrame(b->FState()))
      return fail() << "frame " << b->FFrame() << " in state " << int(b->FState());
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SelectionConsistent(const engine::TPlayPlane& board) {
  // With nothing selected there is nothing to check.
  if (!board.FSelected()) return ::testing::AssertionSuccess();
  const int x = board.FSelX(), y = board.FSelY();
  // OnBoard is tested first, so a selection off the board fails instead of being looked up.
  const engine::TBubble* b = board.OnBoard(x, y) ? board.BubbleAt(x, y) : nullptr;
  if (!b || b->FOwner() != board.FPlayer())
    return ::testing::AssertionFailure() << "selection at (" << x << ", " << y
                                         << ") holds no bubble of the player to move";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult CountsExact(const engine::GameState& game) {
  // Every bubble not Blue counts as Green; InvariantsHold runs BubblesConsistent first, which has
  // already refused any other owner.
  int blue = 0, green = 0;
  for (const auto& b : game.Plane->FCells())
    if (b) (b->FOwner() == rules::kBlue ? blue : green)++;
  // The total must also equal the sum of both sides, not just the recorded sum.
  if (game.BlueCount != blue || game.GreenCount != green || game.TotalCount != blue + green)
    return ::testing::AssertionFailure() << "counts " << game.BlueCount << "/" << game.GreenCount << "/"
                                         << game.TotalCount << ", board holds " << blue << "/" << green;
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult GridIntact(const engine::TPlayPlane& board, const platform::Bitmap& image) {
  // Pixels on the border of the selected cell must be red; every other grid pixel must be black.
  auto wanted = [&](int x, int y) {
    return board.FSelected() && OnCellBorder(x, y, board.FSelX(), board.FSelY()) ? platform::clRed : platform::clBlack;
  };
  auto failure = [&](int x, int y) {
    return ::testing::AssertionFailure() << "grid pixel (" << x << ", " << y << ") is $" << std::hex
                                         << image.Pixel(x, y) << ", expected $" << wanted(x, y);
  };
  // Grid lines lie every 31 pixels: the vertical ones at x = 0, 31, 62 and on, each checked over
  // the full height, then the horizontal ones over the full width.
  for (int x = 0; x < image.Width(); x += 31)
    for (int y = 0; y < image.Height(); ++y)
      if (image.Pixel(x, y) != wanted(x, y)) return failure(x, y);
  for (int y = 0; y < image.Height(); y += 31)
    for (int x = 0; x < image.Width(); ++x)
      if (image.Pixel(x, y) != wanted(x, y)) return failure(x, y);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult InvariantsHold(const engine::GameState& game, bool justTicked, bool withPicture) {
  const engine::TPlayPlane& board = *game.Plane;
  // The bubbles are checked before the counts, so the recount in CountsExact only meets valid
  // owners.
  if (auto r = BubblesConsistent(board); !r) return r;
  if (auto r = SelectionConsistent(board); !r) return r;
  // AllIdle tells of the last Tick, so the rest checks run only right after one.
  if (justTicked && game.AllIdle) {
    for (const auto& b : board.FCells())
      if (b && b->FState() != engine::asIdle && b->FState() != engine::asPulsing)
        return ::testing::AssertionFailure() << "at rest, yet (" << b->FX() << ", " << b->FY() << ") animates";
    if (auto r = CountsExact(game); !r) return r;
  }
  // Without a display there is no picture to check.
  if (withPicture && game.display.Attached()) return GridIntact(board, *game.display.image);
  return ::testing::AssertionSuccess();
}

}  // namespace testing_display
