// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The narrow seam through which the game reaches the windows that show it.
#include <stdexcept>

#include "platform/bitmap.h"
#include "platform/image_list.h"
#include "platform/status_bar.h"

namespace engine {

class BoardHost {
 public:
  virtual ~BoardHost() = default;
  // The board picture is now width × height pixels: whatever shows it places its panel (the
  // window centres it above the status bars, see BoardPanelRect).
  virtual void PlaceBoard(int width, int height) = 0;
  // Shows the board picture's current contents on screen at once.
  virtual void RepaintBoard() = 0;
  // Shows the turn indicator's picture on screen at once.
  virtual void RepaintIndicator() = 0;
  // The player to move has no move: announce the result (the counts are fresh).
  virtual void ShowGameOver() = 0;
};

// The bubble pictures: the colour change, Blue's and Green's growth frames, and the
// large bubbles of the turn indicator.
struct ImageLists {
  platform::ImageList ImageList1;  // 25 × 30×30: Blue (0) through pale to Green (24)
  platform::ImageList ImageList2;  // 13 × 30×30: Blue bubble shrinking, 12 is the empty cell
  platform::ImageList ImageList3;  // 13 × 30×30: Green bubble shrinking
  platform::ImageList ImageList4;  // 2 × 64×64: large Blue (0) and Green (1) bubbles
};

// What the board draws on and writes to; owned by the game in progress, whose pictures and
// status bars a window shows. A game without one (no
// part set) plays by the same rules but draws, writes and reports nothing: searches,
// self-play and tests run that way.
struct BoardDisplay {
  platform::Bitmap* image = nullptr;              // the board picture
  const ImageLists* lists = nullptr;
  platform::StatusBarModel* statusBar1 = nullptr;  // the numbers
  platform::StatusBarModel* statusBar2 = nullptr;  // the captions, coloured for the mover
  platform::Bitmap* indicator = nullptr;          // the turn indicator's 64×64 picture
  BoardHost* host = nullptr;
  // Frame the two cells of the last move on the picture (an option of the player's; the
  // picture is otherwise the same).
  bool showLastMove = false;
  // Hatch a jump's targets with dots instead of the clone's diagonal cross, so that the two
  // differ by pattern as well as by colour (an option of the player's).
  bool dottedJumps = false;

  // Whether every part is set; a display with only some parts set is refused
  // (std::invalid_argument), since whatever reads a missing part would fail later.
  bool Attached() const {
    const int parts = int(image != nullptr) + int(lists != nullptr) + int(statusBar1 != nullptr) +
                      int(statusBar2 != nullptr) + int(indicator != nullptr) + int(host != nullptr);
    if (parts != 0 && parts != 6) throw std::invalid_argument("a board display needs all six of its parts");
    return parts == 6;
  }
};

}  // namespace engine
