// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/test_display.h"

#include <memory>
#include <stdexcept>

namespace testing_display {

// Red 40 × list, green 10 × index + 1, blue 200: list 2, frame 3 gives (80, 31, 200). For lists 1
// to 4 and indices 0 to 24 every pair gets its own colour, and green is at least 1, so no frame
// matches kMarker.
platform::TColor FrameColour(int list, int index) {
  return platform::RgbColor(std::uint8_t(40 * list), std::uint8_t(10 * index + 1), 200);
}

namespace {
// Each frame is one solid colour, which lets ShownIn tell which frame was copied into a cell.
platform::ImageList SolidList(int list, int count, int size) {
  platform::ImageList l(size, size);
  for (int i = 0; i < count; ++i) l.Add(platform::Bitmap(size, size, FrameColour(list, i)));
  return l;
}
}  // namespace

void RecordingHost::PlaceBoard(int width, int height) {
  ++placeCalls;
  placedWidth = width;
  placedHeight = height;
}

void RecordingHost::ShowGameOver() {
  ++gameOvers;
  if (onGameOver) onGameOver();
}

// GoogleTest uses this to print a Shown in failure messages.
void PrintTo(const Shown& s, std::ostream* os) {
  if (s.list == 0) *os << "nothing drawn";
  else if (s.list < 0) *os << "no frame";
  else *os << "list " << s.list << " frame " << s.index;
}

// Starts one pixel past the grid lines at 31·x and 31·y, so only the interior is painted and the
// lines stay as drawn.
void MarkCell(platform::Bitmap& image, int x, int y) {
  image.Fill({31 * x + 1, 31 * y + 1, 31 * x + 31, 31 * y + 31}, kMarker);
}

// Takes the interior's first pixel as a reference; one pixel that differs gives the default {-1,
// -1}.
Shown ShownIn(const platform::Bitmap& image, int x, int y) {
  const platform::TColor c = image.Pixel(31 * x + 1, 31 * y + 1);
  for (int py = 31 * y + 1; py <= 31 * y + 30; ++py)
    for (int px = 31 * x + 1; px <= 31 * x + 30; ++px)
      if (image.Pixel(px, py) != c) return {};
  if (c == kMarker) return kNothingDrawn;
  // Lists 1 to 4 and indices 0 to 24 cover every frame the display's lists hold, whose sizes are
  // 25, 13, 13 and 2.
  for (int list = 1; list <= 4; ++list)
    for (int index = 0; index < 25; ++index)
      if (c == FrameColour(list, index)) return {list, index};
  return {};
}

// The fourth list has two 64-pixel frames, the size of the indicator bitmap; the others have
// 30-pixel cell frames.
TestDisplay::TestDisplay()
    : lists{SolidList(1, 25, 30), SolidList(2, 13, 30), SolidList(3, 13, 30), SolidList(4, 2, 64)} {}

void TestDisplay::Attach(engine::GameState& game) {
  game.display = {&image, &lists, &statusBar1, &statusBar2, &indicator, &host};
}

// The display is attached before the plane is built, so game.display is already set when the
// TPlayPlane constructor runs.
TestGame::TestGame(int sizeX, int sizeY, Display shown) {
  if (shown == Display::Attached) display.Attach(game);
  game.Plane = std::make_unique<engine::TPlayPlane>(game, sizeX, sizeY);
}

// At least one tick always runs, so a board that is already idle returns 1; a limit of 0 or less
// returns -1.
int TestGame::TickUntilIdle(int limit) {
  for (int n = 1; n <= limit; ++n) {
    game.Plane->Tick();
    if (game.AllIdle) return n;
  }
  return -1;
}

void TestGame::SetPosition(const std::vector<std::array<int, 3>>& cells) {
  for (int x = 0; x < board().FSizeX(); ++x)
    for (int y = 0; y < board().FSizeY(); ++y) board().ClearCell(x, y);
  // CountBubbles runs after all placements, so the game's counts match the new board.
  for (const auto& c : cells) AddSettled(c[0], c[1], rules::Player(c[2]));
  engine::CountBubbles(game);
}

void TestGame::SetMover(rules::Player player) {
  // SwitchPlayer is called only when the mover differs, so a board that already has this mover is
  // left as it is.
  if (board().FPlayer() != player) board().SwitchPlayer();
}

engine::TBubble& TestGame::AddSettled(int x, int y, rules::Player owner) {
  auto b = std::make_unique<engine::TBubble>(board(), x, y, owner, false);
  b->Settle();
  board().PutBubble(std::move(b));
  // The bubble was moved into the board, so the reference is looked up again through at().
  return *at(x, y);
}

engine::TBubble& TestGame::AddGrowing(int x, int y, rules::Player owner, bool loaded) {
  board().PutBubble(std::make_unique<engine::TBubble>(board(), x, y, owner, loaded));
  return *at(x, y);
}

// Steps taken before a vanishing remain applied when the exception is thrown.
void AdvanceSteps(engine::TBubble& bubble, int steps) {
  for (int k = 0; k < steps; ++k)
    if (bubble.Advance() == engine::AfterStep::Vanished) throw std::logic_error("the bubble vanished");
}

}  // namespace testing_display
