// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/board_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include "forms/bitmap_image.h"

namespace forms {

// Every pixel of a paint region is drawn from the picture, so the opaque attribute lets Qt skip
// clearing the background first.
BoardView::BoardView(platform::Bitmap& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Only the parts where the picture now differs from shown_ are repainted; repaint paints at once,
// update waits for the next paint.
void BoardView::ShowChanges(bool now) {
  QRegion changed;
  for (const platform::Rect& part : platform::UpdateShownCopy(picture_, shown_, picture_.TakeDirtyAreas()))
    changed += ToQRect(part);
  if (changed.isEmpty()) return;
  if (now) repaint(changed);
  else update(changed);
}

void BoardView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QImage picture = WrapBitmap(picture_);
  // Each rectangle is copied from the same position in the picture, so widget pixels are picture
  // pixels.
  for (const QRect& area : event->region()) painter.drawImage(area.topLeft(), picture, area);
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  // Any button reports the press, in widget pixel coordinates.
  if (OnMouseDown) OnMouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

BackgroundView::BackgroundView(QImage picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BackgroundView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The window colour is filled first because the opaque attribute skips clearing, and the picture
  // does not reach past its right and bottom edges.
  painter.fillRect(event->rect(), palette().window());
  painter.drawImage(event->rect().topLeft(), picture_, event->rect());
}

}  // namespace forms
