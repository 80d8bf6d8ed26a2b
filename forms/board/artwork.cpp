// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/board/artwork.h"


#include "forms/board/bitmap_image.h"

namespace forms {

namespace {
platform::ImageList LoadStrip(const char* resource, int size) {
  const QImage strip(QString::fromLatin1(resource));
  return platform::ImageList::FromStrip(ToBitmap(strip), size, size);
}
}  // namespace

engine::ImageLists LoadImageLists(GreenBubbles green) {
  // Blue's shrinking bubble has no Green frame, and so no marked list.
  if (green == GreenBubbles::Marked)
    return {LoadStrip(":/imagelist1-marked.png", 30), LoadStrip(":/imagelist2.png", 30),
            LoadStrip(":/imagelist3-marked.png", 30), LoadStrip(":/imagelist4-marked.png", 64)};
  return {LoadStrip(":/imagelist1.png", 30), LoadStrip(":/imagelist2.png", 30), LoadStrip(":/imagelist3.png", 30),
          LoadStrip(":/imagelist4.png", 64)};
}

QImage LoadBackground() {
  return QImage(QStringLiteral(":/background.jpg")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace forms
