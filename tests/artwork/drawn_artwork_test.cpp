// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures in resources/ are what the drawing program draws today: it draws every one of them
// into a scratch folder, and each must show the same drawing as the committed file, pixel for
// pixel within the rounding one machine's blends may differ by from another's. After a change to
// the drawing, redraw them (see resources/CMakeLists.txt) and commit them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include "tests/artwork/picture_match.h"

namespace {

using kb_test::Compare;
using kb_test::Describe;
using kb_test::kMachineRounding;
using kb_test::Within;

const QDir kResources(QStringLiteral(KB_RESOURCES_DIR));

QImage Committed(const QString& name) {
  QImage image(kResources.filePath(name));
  EXPECT_FALSE(image.isNull()) << "cannot read resources/" << name.toStdString();
  return image;
}

// The embedded files, as resources.qrc lists them.
QStringList Embedded() {
  QFile qrc(kResources.filePath(QStringLiteral("resources.qrc")));
  EXPECT_TRUE(qrc.open(QIODevice::ReadOnly));
  QStringList names;
  const QRegularExpression file(QStringLiteral("<file>(.*)</file>"));
  for (auto it = file.globalMatch(QString::fromUtf8(qrc.readAll())); it.hasNext();) {
    names << it.next().captured(1);
  }
  return names;
}

TEST(DrawnArtwork, EveryEmbeddedPictureShowsWhatTheDrawingProgramDraws) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  QProcess draw;
  draw.start(QStringLiteral(KB_DRAW_ARTWORK), {scratch.path()});
  ASSERT_TRUE(draw.waitForFinished(120'000)) << "draw-artwork did not end";
  ASSERT_EQ(draw.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(draw.exitCode(), 0) << draw.readAllStandardError().toStdString();

  const QStringList drawn = QDir(scratch.path()).entryList(QDir::Files);
  ASSERT_FALSE(drawn.isEmpty());
  for (const QString& name : drawn) {
    const QImage image(QDir(scratch.path()).filePath(name));
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    const auto difference = Compare(image, Committed(name));
    EXPECT_TRUE(Within(difference, kMachineRounding))
        << name.toStdString() << " is not what draw-artwork draws: " << Describe(difference).toStdString();
  }
  for (const QString& name : Embedded()) {
    EXPECT_TRUE(drawn.contains(name)) << name.toStdString() << " is embedded but not drawn";
  }
}

// The tolerance against real pictures: what rounding does passes, what a changed drawing does
// fails. Each case changes a copy of a committed picture.
struct Change {
  const char* what;
  const char* picture;
  std::function<void(QImage&)> apply;
  bool passes;
};

// Moves the blue of the opaque pixel at (x, y) by `levels`, down where up would pass 255.
void Nudge(QImage& image, int x, int y, int levels) {
  const QRgb p = image.pixel(x, y);
  const int blue = qBlue(p) + levels <= 255 ? qBlue(p) + levels : qBlue(p) - levels;
  image.setPixel(x, y, qRgba(qRed(p), qGreen(p), blue, qAlpha(p)));
}

// Nudges up to `count` opaque pixels among every `stride`th pixel of the picture.
void NudgeSpread(QImage& image, int count, int levels, int stride = 37) {
  int done = 0;
  for (int i = 0; done < count && i < image.width() * image.height(); i += stride) {
    const int x = i % image.width();
    const int y = i / image.width();
    if (qAlpha(image.pixel(x, y)) < 255) continue;
    Nudge(image, x, y, levels);
    ++done;
  }
}

// What another processor does to a picture drawn with transparency: Qt works in premultiplied
// colours and divides by alpha when it writes the file; where that division ends on exactly half
// a level, the processor decides which way it rounds. Here every such channel of every
// semi-transparent pixel rounds the other way.
int RoundTieTheOtherWay(int straight, int alpha) {
  const int premultiplied = (straight * alpha + 127) / 255;
  if ((2 * premultiplied * 255) % (2 * alpha) != alpha) return straight;  // not a tie
  const int below = premultiplied * 255 / alpha;
  return straight == below ? below + 1 : below;
}

void RoundTiesTheOtherWay(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int a = qAlpha(p);
      if (a == 0 || a == 255) continue;
      image.setPixel(x, y, qRgba(RoundTieTheOtherWay(qRed(p), a), RoundTieTheOtherWay(qGreen(p), a),
                                 RoundTieTheOtherWay(qBlue(p), a), a));
    }
  }
}

const std::vector<Change>& Changes() {
  static const std::vector<Change> changes{
      {"ties rounded the other way", "logo104x40.png", RoundTiesTheOtherWay, true},
      {"ties rounded the other way", "app_icon_16.png", RoundTiesTheOtherWay, true},
      {"one level in a few pixels", "app_icon_128.png", [](QImage& i) { NudgeSpread(i, 22, 1); }, true},
      {"two levels in a few pixels", "logo104x40.png", [](QImage& i) { NudgeSpread(i, 8, 2); }, true},
      {"one level in a few pixels of the smallest icon", "app_icon_16.png", [](QImage& i) { NudgeSpread(i, 4, 1); }, true},
      {"three levels in one pixel", "app_icon_64.png", [](QImage& i) { NudgeSpread(i, 1, 3); }, false},
      {"one level in every opaque pixel", "bubble64.png", [](QImage& i) { NudgeSpread(i, 4096, 1, 1); }, false},
      {"an edge moved by one pixel", "app_icon_128.png",
       [](QImage& i) { i = i.copy(1, 0, i.width(), i.height()); }, false},
      {"a changed colour", "logo104x40.png",
       [](QImage& i) {
         QPainter p(&i);
         p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
         p.fillRect(0, 0, i.width() / 2, i.height(), QColor(200, 0, 0, 40));
       },
       false},
      {"a missing mark (the power light)", "computer16.png",
       [](QImage& i) { QPainter(&i).fillRect(12, 13, 2, 1, QColor(206, 206, 200)); }, false},
      {"another size", "app_icon_32.png", [](QImage& i) { i = i.scaled(33, 32); }, false},
  };
  return changes;
}

TEST(PictureTolerance, PassesRoundingAndFailsARealChange) {
  for (const Change& change : Changes()) {
    const QImage committed = Committed(QString::fromLatin1(change.picture));
    QImage changed = committed.convertToFormat(QImage::Format_ARGB32);
    change.apply(changed);
    const auto difference = Compare(changed, committed);
    EXPECT_EQ(Within(difference, kMachineRounding), change.passes)
        << change.what << " in " << change.picture << ": " << Describe(difference).toStdString();
    EXPECT_NE(changed, committed.convertToFormat(QImage::Format_ARGB32)) << change.what << " changed nothing";
  }
}

}  // namespace
