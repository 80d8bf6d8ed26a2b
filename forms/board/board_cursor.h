// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keyboard's cursor over the board. An arrow key shows it, at the cell the mouse pressed
// last or else the top-left one, and then moves it a cell at a time within the board; a press
// of the mouse on the board hides it again.
#include <optional>

#include "engine/geometry.h"

namespace forms {

class BoardCursor {
 public:
  // The cell the cursor frames, or none while it is hidden.
  std::optional<rules::Cell> Shown() const;
  // Shows the cursor where it is to appear; a shown one stays where it is.
  void Show();
  // An arrow key: shows the cursor, or moves it by (dx, dy) within a board of columns × rows.
  void Step(int dx, int dy, int columns, int rows);
  // A press of the mouse on the board, on a cell or outside every cell: the cursor hides, and
  // appears at that cell next time.
  void Pressed(std::optional<rules::Cell> cell);
  // The board now has columns × rows cells: the cursor keeps to them.
  void Fit(int columns, int rows);

 private:
  rules::Cell cell_{0, 0};  // where the cursor is, or appears next while hidden
  bool shown_ = false;
};

}  // namespace forms
