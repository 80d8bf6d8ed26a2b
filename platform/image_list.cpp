// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/image_list.h"

#include <stdexcept>

namespace platform {

ImageList ImageList::FromStrip(const Bitmap& strip, int width, int height) {
  ImageList list(width, height);
  // A non-positive size, or a strip shorter than one frame, gives an empty list that still has the
  // size asked for.
  if (width <= 0 || height <= 0 || strip.Height() < height) return list;
  // Only whole frames are cut. A strip 100 wide with width 32 gives frames at 0, 32 and 64, and
  // its last 4 columns are dropped.
  for (int left = 0; left + width <= strip.Width(); left += width) {
    Bitmap frame(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) frame.SetPixel(x, y, strip.Pixel(left + x, y));
    list.Add(frame);
  }
  return list;
}

void ImageList::Add(const Bitmap& frame) {
  // Every stored frame has the list's size, which is what lets Draw blit any index.
  if (frame.Width() != width_ || frame.Height() != height_)
    throw std::invalid_argument("image list frame has the wrong size");
  frames_.push_back(frame);
}

void ImageList::Draw(Bitmap& target, int x, int y, int index) const {
  // An index out of range draws nothing rather than throwing.
  if (index < 0 || index >= Count()) return;
  target.Blit(frames_[std::size_t(index)], x, y);
}

}  // namespace platform
