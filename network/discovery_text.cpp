// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network/discovery_text.h"

#include <QRegularExpression>
#include <algorithm>

namespace network {
namespace {

bool Dropped(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return true;
    default:
      return false;
  }
}

// The length of `text` cut to at most `max_units` UTF-16 units without splitting a pair.
qsizetype CutAt(const QString& text, qsizetype max_units) {
  if (text.size() <= max_units) return text.size();
  qsizetype cut = max_units;
  if (cut > 0 && text.at(cut - 1).isHighSurrogate()) --cut;
  return cut;
}

}  // namespace

QString CleanNetworkText(QStringView text, int max_chars) {
  QString kept;
  kept.reserve(std::min<qsizetype>(text.size(), 4 * static_cast<qsizetype>(max_chars)));
  // A lone half of a surrogate pair comes out of toUcs4() as the replacement character.
  for (const char32_t c : text.toUcs4()) {
    if (QChar::isSpace(c)) {
      kept.append(QLatin1Char(' '));  // a tab or a line break in a name parts words still
    } else if (!Dropped(c)) {
      kept.append(QString::fromUcs4(&c, 1));
    }
  }
  kept = kept.simplified();
  // max_chars counts characters, not UTF-16 units: walk the string to find where they end.
  qsizetype units = 0;
  for (int chars = 0; units < kept.size() && chars < max_chars; ++chars) {
    units += kept.at(units).isHighSurrogate() && units + 1 < kept.size() ? 2 : 1;
  }
  kept.truncate(units);
  return kept.trimmed();
}

QString AnnounceableName(QStringView name) {
  QString clean = CleanNetworkText(name, kMaxNameChars);
  while (clean.toUtf8().size() > kMaxNameChars) clean.truncate(CutAt(clean, clean.size() - 1));
  return clean.trimmed();
}

QList<QByteArray> GameTxtRecords(int columns, int rows) {
  return {QByteArray("v=") + kDiscoveryVersion,
          "board=" + QByteArray::number(columns) + 'x' + QByteArray::number(rows)};
}

GameTxt ReadGameTxt(const QList<QByteArray>& records) {
  constexpr qsizetype kMaxTxtItemBytes = 255;
  GameTxt txt;
  bool seen_version = false;
  bool seen_board = false;
  const qsizetype count = std::min<qsizetype>(records.size(), kMaxTxtItems);
  for (qsizetype i = 0; i < count; ++i) {
    const QByteArray& item = records.at(i);
    if (item.size() > kMaxTxtItemBytes) continue;
    const qsizetype equals = item.indexOf('=');
    if (equals <= 0) continue;
    const QByteArray key = item.left(equals).toLower();
    const QString value = CleanNetworkText(QString::fromUtf8(item.mid(equals + 1)), kMaxTxtValueChars);
    if (key == "v" && !seen_version) {
      seen_version = true;
      txt.version = value;
    } else if (key == "board" && !seen_board) {
      seen_board = true;
      // Only a size the way we write it: one or two digits each side, no leading zero.
      static const QRegularExpression size(QStringLiteral("^([1-9][0-9]?)x([1-9][0-9]?)$"));
      if (size.match(value).hasMatch()) txt.board = value;
    }
  }
  return txt;
}

}  // namespace network
