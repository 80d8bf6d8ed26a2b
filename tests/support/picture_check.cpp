// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/picture_check.h"

#include <cstdio>

#include "platform/canvas.h"

namespace testing_display {

::testing::AssertionResult PictureMatches(const platform::Bitmap& b, const PixelRule& expected) {
  // Every differing pixel is counted, but only the first in row order is described, since snprintf
  // runs just when wrong was still 0.
  int wrong = 0;
  char first[96] = "";
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      const platform::TColor want = expected(x, y);
      const platform::TColor got = b.Pixel(x, y);
      if (got != want && wrong++ == 0)
        std::snprintf(first, sizeof first, "(%d, %d) is $%06X, expected $%06X", x, y, got, want);
    }
  if (wrong == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << wrong << " pixel(s) differ; first " << first;
}

bool SamePicture(const platform::Bitmap& a, const platform::Bitmap& b) {
  // Pictures of different sizes differ without a pixel being read.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

bool OnCellBorder(int x, int y, int cx, int cy) {
  // Cell (cx, cy) spans 32 pixels with its borders at l and l + 31, so neighbouring cells share a
  // border line: for cx 2, l is 62 and r is 93, which is also the left border of cx 3.
  const int l = 31 * cx, t = 31 * cy, r = l + 31, b = t + 31;
  const bool inside = x >= l && x <= r && y >= t && y <= b;
  return inside && (x == l || x == r || y == t || y == b);
}

platform::TColor HatchPixel(int x, int y, platform::TColor colour) {
  // Pixels off the diagonal cross take the board colour.
  return platform::Canvas::OnDiagCross(x, y) ? colour : platform::clBoard;
}

}  // namespace testing_display
