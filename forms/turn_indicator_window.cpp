// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/turn_indicator_window.h"

#include <QEvent>
#include <QPainter>

#include "forms/board/bitmap_image.h"
#include "forms/shell/control_placement.h"

namespace forms {

namespace {
// Draws the referenced bitmap unscaled at its top-left corner on every paint, so it shows whatever
// was last drawn into that bitmap.
class IndicatorImage : public QWidget {
 public:
  IndicatorImage(const platform::Bitmap& picture, QWidget* parent) : QWidget(parent), picture_(picture) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, WrapBitmap(picture_));
  }

 private:
  // Held by reference: the bitmap must stay alive as long as this widget.
  const platform::Bitmap& picture_;
};
}  // namespace

TForm4::TForm4(GameCommands& game)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      game_(game) {
  setFixedSize(104, 64);
  Image1 = new IndicatorImage(game_.IndicatorPicture(), this);
  Image1->setObjectName(QStringLiteral("Image1"));
  // 64 pixels at x 20 in a 104-pixel window leave 20 on each side, centring the picture.
  Image1->setGeometry(20, 0, 64, 64);
  RetranslateUi();
}

void TForm4::RetranslateUi() {
  setWindowTitle(tr("Turn now"));
  Image1->setAccessibleName(tr("Turn now"));
  Image1->setAccessibleDescription(tr("The colour of the player to move"));
}

void TForm4::changeEvent(QEvent* event) {
  // Titles and accessible texts follow a language change at run time.
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

// repaint paints at once rather than scheduling, so the new picture is on screen when this
// returns.
void TForm4::RepaintPicture() { Image1->repaint(); }

void TForm4::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show centres the window; later shows leave it where it was moved.
  if (!placed_) {  // centred on the screen when first shown
    placed_ = true;
    CentreOnScreen(this);
  }
  // Every show asks the game to draw the indicator, so the picture matches the player to move.
  game_.DrawIndicator();
}

}  // namespace forms
