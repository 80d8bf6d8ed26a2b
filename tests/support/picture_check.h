// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Pixel checks on the board picture: compare every pixel with a rule, and the rules for the
// grid, a hatched cell and a framed cell.
#include <gtest/gtest.h>

#include <functional>

#include "platform/bitmap.h"

namespace testing_display {

using PixelRule = std::function<platform::TColor(int x, int y)>;

// Compares every pixel of the picture with the rule, naming the first one that differs.
::testing::AssertionResult PictureMatches(const platform::Bitmap& b, const PixelRule& expected);

bool SamePicture(const platform::Bitmap& a, const platform::Bitmap& b);

// Grid lines run along every multiple of 31, across and down.
inline bool OnGridLine(int x, int y) { return x % 31 == 0 || y % 31 == 0; }

// The cell whose interior holds a pixel that is not on a grid line.
inline int InteriorCell(int p) { return (p - 1) / 31; }

// Whether a pixel lies on the border of the 32×32 square of cell (cx, cy).
bool OnCellBorder(int x, int y, int cx, int cy);

// A hatched interior pixel: the hatch colour on the diagonal cross, grey between its lines.
platform::TColor HatchPixel(int x, int y, platform::TColor colour);

}  // namespace testing_display
