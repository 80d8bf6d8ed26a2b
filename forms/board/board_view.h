// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Image2: shows the board picture and turns mouse presses (any button) into pixels. Over the
// picture it draws the keyboard's cursor, which is never part of the picture itself.
#include <QRegion>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "platform/bitmap.h"
#include "rules/board_shape.h"

class QAccessibleInterface;

namespace forms {

class BoardReading;

class BoardView : public QWidget {
  Q_OBJECT
 public:
  BoardView(platform::Bitmap& picture, QWidget* parent);

  // Shows what changed in the picture since the last call: at once (now) or with the next
  // paint. Only the rows that really differ from what was last shown are repainted, so a
  // frame drawn again over itself costs no repaint.
  void ShowChanges(bool now);
  // Frames a cell with the keyboard's cursor, or with none.
  void SetCursor(std::optional<rules::Cell> cell);
  std::optional<rules::Cell> Cursor() const { return cursor_; }
  // Frames the two cells of a hinted move, which names its source, on a board of `shape`.
  void SetHint(rules::Move move, const rules::BoardShape& shape);
  // Takes the hint's frames away.
  void ClearHint();
  std::optional<rules::Move> Hint() const { return hint_; }
  static constexpr QRgb kHintColour = 0xFFFFFF00;  // yellow: no other frame, hatch or bubble uses it
  // Frames the bubbles a previewed move would turn, or none.
  void SetPreview(const std::vector<rules::Cell>& cells);
  const std::vector<rules::Cell>& Preview() const { return preview_; }
  static constexpr QRgb kPreviewColour = 0xFFFF00FF;  // magenta: as unused as the hint's yellow

  // What assistive technology reads of the board; none until set.
  void SetReading(const BoardReading* reading) { reading_ = reading; }
  const BoardReading* Reading() const { return reading_; }

  // Shows `other` in place of the game's picture (a position looked at in the review), with
  // the move played framed in kPlayedColour and the better one, if any, as a hint is. The
  // moves name their sources. Null shows the game's picture again, as it is now.
  void ShowOther(const platform::Bitmap* other, std::optional<rules::Move> played = std::nullopt,
                 std::optional<rules::Move> better = std::nullopt, const rules::BoardShape* shape = nullptr);
  bool ShowsOther() const { return other_ != nullptr; }
  static constexpr QRgb kPlayedColour = 0xFF00FFFF;  // cyan: no other frame, hatch or bubble uses it

  std::function<void(int x, int y)> OnMouseDown;
  // The mouse moved over the picture (with mouse tracking on), or left it.
  std::function<void(std::optional<rules::Cell> cell)> OnMouseOver;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  platform::Bitmap& picture_;
  platform::Bitmap shown_;  // what the last repaints put on screen
  std::optional<rules::Cell> cursor_;
  // The squares of the hint's two cells; empty without a hint.
  QRegion HintArea() const;

  std::optional<rules::Move> hint_;
  const rules::BoardShape* hintShape_ = nullptr;  // with hint_
  std::vector<rules::Cell> preview_;
  const BoardReading* reading_ = nullptr;

  const platform::Bitmap* other_ = nullptr;
  std::optional<rules::Move> played_, better_;  // framed over other_
  const rules::BoardShape* otherShape_ = nullptr;
};

// Image1: the background picture, drawn unscaled from the top-left corner and cut off at the
// right and bottom edges.
class BackgroundView : public QWidget {
 public:
  BackgroundView(QImage picture, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace forms
