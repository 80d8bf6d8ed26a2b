// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pixel geometry: which cell a pixel of the board picture belongs to.
#include <gtest/gtest.h>

#include "engine/geometry.h"

namespace {

using rules::Cell;
using engine::PixelToCell;

TEST(Geometry, PixelToCellOnTheNamedPixels) {
  struct Case {
    int x, y;
    Cell cell;
  };
  const Case cases[] = {
      {0, 0, {0, 0}}, {31, 31, {0, 0}}, {32, 32, {1, 1}}, {62, 62, {1, 1}}, {217, 217, {6, 6}},
      {589, 372, {18, 11}}, {63, 0, {2, 0}}, {0, 93, {0, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PixelToCell(c.x, c.y), c.cell) << "(" << c.x << ", " << c.y << ")";
  }
}

TEST(Geometry, EveryPixelOfTheLargestPictureGoesToTheCellOnItsLeftBorderOrInterior) {
  // Pixel 0 belongs to cell 0; any other pixel p to cell (p - 1) / 31: a cell owns its 30
  // interior pixels and the grid line on its right (bottom) side.
  auto expected = [](int p) { return p == 0 ? 0 : (p - 1) / 31; };
  for (int p = 0; p < 590; ++p) ASSERT_EQ(PixelToCell(p, 0).X, expected(p)) << "column " << p;
  for (int p = 0; p < 373; ++p) ASSERT_EQ(PixelToCell(0, p).Y, expected(p)) << "row " << p;
}

}  // namespace
