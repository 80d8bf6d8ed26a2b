// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network/plain_text.h"

#include <QChar>
#include <string>

namespace network {

namespace {

// Drops controls, format characters, surrogates, unassigned code points and line or paragraph
// separators; spaces and all else are kept.
bool Shown(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return false;
    default: return true;
  }
}

}  // namespace

QString PlainText(const QString& text, int most) {
  std::u32string plain;
  for (const char32_t c : text.toStdU32String())
    if (Shown(c)) plain += c;
  const QString trimmed = QString::fromStdU32String(plain).trimmed();
  // Trimmed before the cut so leading spaces take no room, and again after: "ab cd" cut to 3 gives
  // "ab". A negative `most` gives empty text.
  const std::u32string cut = trimmed.toStdU32String().substr(0, std::size_t(std::max(most, 0)));
  return QString::fromStdU32String(cut).trimmed();
}

}  // namespace network
