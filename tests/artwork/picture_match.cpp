// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/artwork/picture_match.h"

#include <algorithm>
#include <cstdlib>

namespace kb_test {

namespace {

// Takes the largest absolute difference over the four channels, so (10, 20, 30, 255) against (12,
// 20, 27, 255) gives 3.
int ChannelDifference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

}  // namespace

PictureDifference Compare(const QImage& a, const QImage& b, Colours colours) {
  PictureDifference d;
  // Counts the larger picture's pixels, so Within's share still has a base when the sizes differ.
  d.pixels = std::max(a.width() * a.height(), b.width() * b.height());
  if (a.size() != b.size()) {
    d.sameSize = false;
    return d;
  }
  // Both pictures are converted to one 32-bit ARGB format, which lets each scan line be read
  // directly as QRgb values.
  const auto format = colours == Colours::Premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32;
  const QImage left = a.convertToFormat(format);
  const QImage right = b.convertToFormat(format);
  for (int y = 0; y < left.height(); ++y) {
    const auto* l = reinterpret_cast<const QRgb*>(left.constScanLine(y));
    const auto* r = reinterpret_cast<const QRgb*>(right.constScanLine(y));
    for (int x = 0; x < left.width(); ++x) {
      const int difference = ChannelDifference(l[x], r[x]);
      if (difference == 0) continue;
      ++d.differingPixels;
      d.largestChannelDifference = std::max(d.largestChannelDifference, difference);
    }
  }
  return d;
}

bool Within(const PictureDifference& difference, const PictureTolerance& tolerance) {
  // The share is truncated, then floored at the minimum count: with kMachineRounding, 64×64 gives
  // 4096 × 0.01 = 40 allowed, while 16×16 gives 2, raised to 8.
  const int allowed = std::max(tolerance.differingPixelsAtLeast,
                               static_cast<int>(tolerance.differingShare * difference.pixels));
  return difference.sameSize && difference.largestChannelDifference <= tolerance.largestChannelDifference &&
         difference.differingPixels <= allowed;
}

QString Describe(const PictureDifference& difference) {
  // When the sizes differ, Compare left the counts at zero, so only the sizes are reported.
  if (!difference.sameSize) return QStringLiteral("the sizes differ");
  return QStringLiteral("%1 of %2 pixels differ, by at most %3 levels in a channel")
      .arg(difference.differingPixels)
      .arg(difference.pixels)
      .arg(difference.largestChannelDifference);
}

}  // namespace kb_test
