// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how each picture of one folder differs from the picture of the same name in another, as
// painted (premultiplied colours, which the drawn-artwork test compares, and whether that is
// within its tolerance) and as the files hold them (straight colours): the tool behind the choice
// of that tolerance (scripts/artwork-rounding.sh).
// Usage: picture_difference <folder> <other folder>
#include <QDir>
#include <QImage>
#include <cstdio>

#include "tests/artwork/picture_match.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <folder> <other folder>\n", argv[0]);
    return 2;
  }
  const QDir left(QString::fromLocal8Bit(argv[1]));
  const QDir right(QString::fromLocal8Bit(argv[2]));
  bool within = true;
  for (const QString& name : left.entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files)) {
    const QImage a(left.filePath(name)), b(right.filePath(name));
    const auto straight = kb_test::Compare(a, b, kb_test::Colours::Straight);
    if (straight.sameSize && straight.differingPixels == 0) continue;
    const auto painted = kb_test::Compare(a, b);
    const bool ok = kb_test::Within(painted, kb_test::kMachineRounding);
    within &= ok;
    std::printf("%-20s as painted: %s%s\n%-20s in the file: %s\n", qPrintable(name), qPrintable(kb_test::Describe(painted)),
                ok ? "" : "  OUTSIDE the tolerance", "", qPrintable(kb_test::Describe(straight)));
  }
  return within ? 0 : 1;
}
