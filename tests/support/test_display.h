// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A headless display for driving the game in tests, benchmarks and fuzz targets: plain bitmaps
// and status-bar models, image lists whose frames are told apart by colour (see FrameColour),
// and a game with a board on it, set up through the board's own operations.
#include <array>
#include <functional>
#include <ostream>
#include <vector>

#include "engine/game_state.h"
#include "engine/play_plane.h"

namespace testing_display {

// The colour that fills frame `index` of list `list` (1 to 4).
platform::TColor FrameColour(int list, int index);

struct RecordingHost : engine::BoardHost {
  int placeCalls = 0, boardRepaints = 0, indicatorRepaints = 0, gameOvers = 0;
  int placedWidth = 0, placedHeight = 0;
  void PlaceBoard(int width, int height) override;
  void RepaintBoard() override { ++boardRepaints; }
  void RepaintIndicator() override { ++indicatorRepaints; }
  void ShowGameOver() override;
  std::function<void()> onGameOver;  // lets a test look at the game at that moment
};

// What fills the 30×30 interior of a cell: frame `index` of list `list` (1 to 4); list 0 for
// the marker colour that MarkCell paints (so nothing was drawn since); list -1 for anything
// else (grey, mixed pixels, a colour that is no frame).
struct Shown {
  int list = -1;
  int index = -1;
  bool operator==(const Shown&) const = default;
};
void PrintTo(const Shown& s, std::ostream* os);
constexpr Shown kNothingDrawn{0, 0};

constexpr platform::TColor kMarker = platform::RgbColor(255, 0, 255);

// Paints the interior of cell (x, y) in the marker colour, which no frame uses.
void MarkCell(platform::Bitmap& image, int x, int y);
// Which frame, if any, fills the interior of cell (x, y) of the board picture.
Shown ShownIn(const platform::Bitmap& image, int x, int y);

// Owns everything a GameState's display points to.
struct TestDisplay {
  TestDisplay();
  platform::Bitmap image;
  platform::Bitmap indicator{64, 64};
  platform::StatusBarModel statusBar1, statusBar2;
  engine::ImageLists lists;
  RecordingHost host;

  void Attach(engine::GameState& game);
};

// Whether a TestGame's board draws on the test display or has no display at all.
enum class Display { Attached, None };

// A game with a board of the given size, on the test display or on none.
struct TestGame {
  TestDisplay display;
  engine::GameState game;
  explicit TestGame(int sizeX = 7, int sizeY = 7, Display shown = Display::Attached);
  engine::TPlayPlane& board() { return *game.Plane; }
  engine::TBubble* at(int x, int y) { return game.Plane->BubbleAt(x, y); }
  platform::Bitmap& image() { return display.image; }
  // Runs ticks until the board is at rest (at most limit ticks); returns the ticks run, or -1.
  int TickUntilIdle(int limit = 1000);
  // Empties the board, then places settled bubbles: cells is a list of {x, y, owner}.
  void SetPosition(const std::vector<std::array<int, 3>>& cells);
  // Hands the move to the given player.
  void SetMover(rules::Player player);
  // Places a bubble at rest; it takes its snapshots of the board now.
  engine::TBubble& AddSettled(int x, int y, rules::Player owner);
  // Places a new bubble at the start of its growth; it takes its snapshots of the board now.
  engine::TBubble& AddGrowing(int x, int y, rules::Player owner, bool loaded = false);
};

// Moves a bubble's animation on by the given number of steps, as the animation pass would
// (without drawing); throws std::logic_error if it vanishes on the way.
void AdvanceSteps(engine::TBubble& bubble, int steps);

}  // namespace testing_display
