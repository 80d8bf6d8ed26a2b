// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/board/board_cursor.h"

#include <algorithm>

namespace forms {

std::optional<rules::Cell> BoardCursor::Shown() const {
  if (!shown_) return std::nullopt;
  return cell_;
}

void BoardCursor::Show() { shown_ = true; }

// The first arrow only shows the cursor where it was left. Later arrows move it and keep it on the
// board: a step right at column 6 of 7 stays at 6.
void BoardCursor::Step(int dx, int dy, int columns, int rows) {
  if (shown_) {
    cell_ = {cell_.X + dx, cell_.Y + dy};
    Fit(columns, rows);
  }
  shown_ = true;
}

void BoardCursor::Pressed(std::optional<rules::Cell> cell) {
  shown_ = false;
  if (cell) cell_ = *cell;
}

void BoardCursor::Fit(int columns, int rows) {
  // max(…, 0) keeps clamp's upper bound from going below its lower one when there are no cells,
  // which puts the cursor at (0, 0).
  cell_ = {std::clamp(cell_.X, 0, std::max(columns - 1, 0)), std::clamp(cell_.Y, 0, std::max(rows - 1, 0))};
}

}  // namespace forms
