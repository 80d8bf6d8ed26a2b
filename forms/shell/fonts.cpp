// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/shell/fonts.h"

namespace forms {

namespace {
// Looks the face up by family name. The SansSerif style hint lets Qt pick some other sans face
// when that family is not installed.
QFont Font(const char* family, int pixelSize, bool bold) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setStyleHint(QFont::SansSerif);
  return font;
}
}  // namespace

QFont DialogFont(int pixelSize, bool bold) { return Font("DejaVu Sans", pixelSize, bold); }
QFont ArialFont(int pixelSize, bool bold) { return Font("Liberation Sans", pixelSize, bold); }

}  // namespace forms
