// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/board/board_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include "forms/accessibility/board_accessible.h"
#include "forms/board/bitmap_image.h"

namespace forms {

namespace {
// The cursor is a ring two pixels wide just inside the cell's border, light outside and dark
// inside, so that it shows on grey, on hatches and on bubbles, and leaves the border, where
// the selection and the last move are framed, to them.
QRect CursorRing(rules::Cell cell) { return {engine::CellOrigin(cell.X), engine::CellOrigin(cell.Y), 30, 30}; }

// One pixel wide along the edge of r.
void FillRing(QPainter& painter, const QRect& r, const QColor& colour) {
  painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
}

// The hint covers each cell's whole square, border included, two pixels wide.
QRect HintSquare(rules::Cell cell) { return {31 * cell.X, 31 * cell.Y, 32, 32}; }

// Frames the two cells of a move that names its source as the hint is framed.
// A frame two pixels wide just inside a cell's square.
void FrameCell(QPainter& painter, rules::Cell cell, QRgb colour) {
  FillRing(painter, HintSquare(cell), QColor::fromRgb(colour));
  FillRing(painter, HintSquare(cell).adjusted(1, 1, -1, -1), QColor::fromRgb(colour));
}

void FrameMove(QPainter& painter, rules::Move move, const rules::BoardShape& shape, QRgb colour) {
  for (const rules::Cell cell : {shape.From(move), shape.To(move)}) FrameCell(painter, cell, colour);
}
}  // namespace

BoardView::BoardView(platform::Bitmap& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Focused, the board is where assistive technology finds the cursor's cell; the keys still
  // reach the main window, which moves the cursor.
  setFocusPolicy(Qt::StrongFocus);
  InstallAccessibleFactory();
}

void BoardView::ShowChanges(bool now) {
  // The game's changes wait while another picture shows; they come with it back.
  if (other_) return;
  QRegion changed;
  for (const platform::Rect& part : platform::UpdateShownCopy(picture_, shown_, picture_.TakeDirtyAreas()))
    changed += ToQRect(part);
  if (changed.isEmpty()) return;
  if (now) repaint(changed);
  else update(changed);
}

void BoardView::SetCursor(std::optional<rules::Cell> cell) {
  if (cell == cursor_) return;
  if (cursor_) update(CursorRing(*cursor_));
  cursor_ = cell;
  if (cursor_) update(CursorRing(*cursor_));
}

QRegion BoardView::HintArea() const {
  if (!hint_) return {};
  return QRegion(HintSquare(hintShape_->From(*hint_))) + HintSquare(hintShape_->To(*hint_));
}

void BoardView::SetHint(rules::Move move, const rules::BoardShape& shape) {
  update(HintArea());
  hint_ = move;
  hintShape_ = &shape;
  update(HintArea());
}

void BoardView::ClearHint() {
  update(HintArea());
  hint_.reset();
}

void BoardView::SetPreview(const std::vector<rules::Cell>& cells) {
  if (cells == preview_) return;
  for (const rules::Cell cell : preview_) update(HintSquare(cell));
  preview_ = cells;
  for (const rules::Cell cell : preview_) update(HintSquare(cell));
}

void BoardView::ShowOther(const platform::Bitmap* other, std::optional<rules::Move> played,
                          std::optional<rules::Move> better, const rules::BoardShape* shape) {
  if (!other && !other_) return;
  if (!other) {
    // Back to the game: what is on screen is no longer the game's picture.
    shown_ = picture_;
    picture_.TakeDirtyAreas();
  }
  other_ = other;
  played_ = other ? played : std::nullopt;
  better_ = other ? better : std::nullopt;
  otherShape_ = shape;
  update();
}

void BoardView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QImage picture = WrapBitmap(other_ ? *other_ : picture_);
  for (const QRect& area : event->region()) painter.drawImage(area.topLeft(), picture, area);
  if (other_) {
    if (played_) FrameMove(painter, *played_, *otherShape_, kPlayedColour);
    if (better_) FrameMove(painter, *better_, *otherShape_, kHintColour);
  } else {
    if (hint_) FrameMove(painter, *hint_, *hintShape_, kHintColour);
    for (const rules::Cell cell : preview_) FrameCell(painter, cell, kPreviewColour);
  }
  if (!cursor_) return;
  const QRect ring = CursorRing(*cursor_);
  FillRing(painter, ring, Qt::white);
  FillRing(painter, ring.adjusted(1, 1, -1, -1), Qt::black);
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown) OnMouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const bool onPicture = at.x() >= 0 && at.y() >= 0 && at.x() < picture_.Width() && at.y() < picture_.Height();
  if (OnMouseOver) OnMouseOver(onPicture ? std::optional(engine::PixelToCell(at.x(), at.y())) : std::nullopt);
}

void BoardView::leaveEvent(QEvent* event) {
  if (OnMouseOver) OnMouseOver(std::nullopt);
  QWidget::leaveEvent(event);
}

BackgroundView::BackgroundView(QImage picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BackgroundView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().window());
  painter.drawImage(event->rect().topLeft(), picture_, event->rect());
}

}  // namespace forms
