// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/canvas.h"

namespace platform {

// Takes the pixel's place in an 8 × 8 cell, so the hatch repeats every 8 pixels. The cell's two
// diagonals never share a pixel, since u == v together with u + v == 7 would need 2u == 7. That
// makes 16 of 64 pixels. For example, (10, 13) gives u 2 and v 5, which sum to 7, so the pixel is
// on.
bool Canvas::OnDiagCross(int x, int y) {
  const int u = x & 7;
  const int v = y & 7;
  return u == v || u + v == 7;
}

// Two columns and two rows in every four are on, which is 4 of each 16 pixels, the same quarter of
// the area that the diagonal cross covers.
bool Canvas::OnDots(int x, int y) { return (x & 3) < 2 && (y & 3) < 2; }

// Written straight into the pixels and marked once: a pattern touches hundreds of them.
template <typename OnPattern>
void Canvas::FillPattern(const Rect& r, OnPattern on) {
  // Clipping to the bitmap keeps every index inside the pixel buffer. The pattern tests bitmap
  // coordinates, so neighbouring fills join without a seam.
  const Rect clip = r.Intersected(bitmap_->Bounds());
  const std::uint32_t pixel = ToPixel(BrushColor);
  std::uint32_t* bits = bitmap_->Bits();
  for (int y = clip.top; y < clip.bottom; ++y)
    for (int x = clip.left; x < clip.right; ++x)
      if (on(x, y)) bits[std::size_t(y) * std::size_t(bitmap_->Width()) + std::size_t(x)] = pixel;
  bitmap_->MarkDirty(clip);
}

void Canvas::FillWithBrush(const Rect& r) {
  // bsClear changes no pixel, so whatever lies inside stays visible.
  switch (Style) {
    case BrushStyle::bsSolid:
      bitmap_->Fill(r, BrushColor);
      break;
    case BrushStyle::bsClear:
      break;
    case BrushStyle::bsDiagCross:
      FillPattern(r, OnDiagCross);
      break;
    case BrushStyle::bsDots:
      FillPattern(r, OnDots);
      break;
  }
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
  // An empty or inverted rectangle draws nothing at all.
  if (right <= left || bottom <= top) return;
  // The brush area is inset by one on each side. For (0, 0, 10, 10) it covers columns and rows 1
  // to 8, and the four pen edges take columns and rows 0 and 9.
  FillWithBrush({left + 1, top + 1, right - 1, bottom - 1});
  bitmap_->Fill({left, top, right, top + 1}, PenColor);
  bitmap_->Fill({left, bottom - 1, right, bottom}, PenColor);
  bitmap_->Fill({left, top, left + 1, bottom}, PenColor);
  bitmap_->Fill({right - 1, top, right, bottom}, PenColor);
}

// Unlike Rectangle, there is no inset and no pen.
void Canvas::FillRect(const Rect& r) { FillWithBrush(r); }

}  // namespace platform
