// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/bitmap.h"

#include <algorithm>

namespace platform {

Rect Rect::United(const Rect& o) const {
  // Empty operands are skipped so they cannot stretch the union: {0,0,0,0} united with {5,5,8,8}
  // gives {5,5,8,8}, not {0,0,8,8}.
  if (Empty()) return o;
  if (o.Empty()) return *this;
  return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
}

Rect Rect::Intersected(const Rect& o) const {
  Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
  // Disjoint rectangles come out inverted, for example {0,0,4,4} with {6,6,9,9} gives {6,6,4,4}.
  // They are returned as {} so that every empty result compares equal.
  return r.Empty() ? Rect{} : r;
}

Bitmap::Bitmap(int width, int height, TColor fill) {
  SetSize(width, height);
  Fill(Bounds(), fill);
}

void Bitmap::SetSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // The pixel count is multiplied in size_t so that large sizes do not overflow int.
  pixels_.assign(std::size_t(width_) * std::size_t(height_), ToPixel(clBlack));
  // The old rectangles are cleared first, so the dirty state describes only the new size: one
  // area, the whole bounds.
  dirty_ = {};
  areas_.clear();
  MarkDirty(Bounds());
}

void Bitmap::SetPixel(int x, int y, TColor c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (pixels_[Index(x, y)] == ToPixel(c)) return;
  pixels_[Index(x, y)] = ToPixel(c);
  MarkDirty({x, y, x + 1, y + 1});
}

void Bitmap::Fill(const Rect& r, TColor c) {
  const Rect clip = r.Intersected(Bounds());
  if (clip.Empty()) return;
  const std::uint32_t p = ToPixel(c);
  // first starts past the last row and last before the first, so last >= first only when some row
  // changed. Filling rows 2 to 9 where only rows 4 and 6 differ marks rows 4 to 6, with bottom 7.
  int first = clip.bottom, last = clip.top - 1;  // the rows that changed
  for (int y = clip.top; y < clip.bottom; ++y) {
    const auto row = pixels_.begin() + std::ptrdiff_t(Index(clip.left, y));
    if (std::all_of(row, row + clip.Width(), [p](std::uint32_t q) { return q == p; })) continue;
    std::fill_n(row, clip.Width(), p);
    first = std::min(first, y);
    last = y;
  }
  if (last >= first) MarkDirty({clip.left, first, clip.right, last + 1});
}

void Bitmap::Blit(const Bitmap& src, int x, int y) {
  // Pictures are copied without comparing first: an animation frame almost always differs
  // from what it replaces, and comparing would double the cost of the busiest step.
  const Rect clip = Rect{x, y, x + src.width_, y + src.height_}.Intersected(Bounds());
  if (clip.Empty()) return;
  for (int row = clip.top; row < clip.bottom; ++row) {
    // The source index is offset by the destination position. Blitting at x = -3 clips left to 0
    // and reads src from column 3.
    const auto from = src.pixels_.begin() + std::ptrdiff_t(src.Index(clip.left - x, row - y));
    std::copy_n(from, clip.Width(), pixels_.begin() + std::ptrdiff_t(Index(clip.left, row)));
  }
  MarkDirty(clip);
}

Rect Bitmap::TakeDirty() {
  const Rect r = dirty_;
  dirty_ = {};
  // The areas are cleared along with dirty_, so the two views of the changes always reset
  // together.
  areas_.clear();
  return r;
}

std::vector<Rect> Bitmap::TakeDirtyAreas() {
  std::vector<Rect> areas;
  areas.swap(areas_);
  dirty_ = {};
  return areas;
}

void Bitmap::MarkDirty(const Rect& r) {
  // The area is clipped to the bitmap first, so nothing outside it is ever recorded.
  Rect grown = r.Intersected(Bounds());
  if (grown.Empty()) return;
  dirty_ = dirty_.United(grown);
  // Every area that overlaps grown is absorbed into it and removed, and grown becomes one area in
  // their place.
  for (auto area = areas_.begin(); area != areas_.end();) {
    if (area->Intersected(grown).Empty()) {
      ++area;
    } else {
      grown = grown.United(*area);
      area = areas_.erase(area);
    }
  }
  areas_.push_back(grown);
  // With more than kMaxDirtyAreas areas, the list collapses to the single bounding rectangle
  // dirty_.
  if (areas_.size() > kMaxDirtyAreas) areas_.assign(1, dirty_);
}

Rect UpdateShownCopy(const Bitmap& picture, Bitmap& shown, const Rect& area) {
  // A size mismatch copies the whole picture and reports all of it.
  if (shown.Width() != picture.Width() || shown.Height() != picture.Height()) {
    shown = picture;
    return picture.Bounds();
  }
  const Rect clip = area.Intersected(picture.Bounds());
  int first = clip.bottom, last = clip.top - 1;
  for (int y = clip.top; y < clip.bottom; ++y) {
    // One offset serves both bitmaps, since their sizes were checked equal above.
    const auto offset = std::ptrdiff_t(std::size_t(y) * std::size_t(picture.Width()) + std::size_t(clip.left));
    const std::uint32_t* from = picture.Bits() + offset;
    std::uint32_t* to = shown.Bits() + offset;
    if (std::equal(from, from + clip.Width(), to)) continue;
    std::copy_n(from, clip.Width(), to);
    first = std::min(first, y);
    last = y;
  }
  // The result spans the clip's full width, but only the rows from the first changed one to the
  // last.
  return last >= first ? Rect{clip.left, first, clip.right, last + 1} : Rect{};
}

std::vector<Rect> UpdateShownCopy(const Bitmap& picture, Bitmap& shown, const std::vector<Rect>& areas) {
  std::vector<Rect> changed;
  // The areas run in order. Pixels that an earlier area already copied compare equal later, so
  // each change is reported once.
  for (const Rect& area : areas) {
    const Rect part = UpdateShownCopy(picture, shown, area);
    if (!part.Empty()) changed.push_back(part);
  }
  return changed;
}

}  // namespace platform
