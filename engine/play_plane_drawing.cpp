// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing the board picture: the grid, the hatched targets of a selected bubble, the frame
// of the selected cell and the frames of the last move. Nothing here paints inside a cell that
// holds a bubble, but RedrawAll, which draws the bubbles themselves again; and nothing at all
// on a board without a display.
//
// The frames of a move lie on the cells' borders, which the grid shares: every redraw of the
// grid draws them again over it, so that hatching, a selection and its erasure leave them
// whole, and a frame that is no longer kept goes with the next redraw.
#include "engine/geometry.h"
#include "engine/play_plane.h"

namespace engine {

using platform::BrushStyle;

void TPlayPlane::DrawGrid() {
  if (!canvas_) return;
  platform::Canvas& canvas = *canvas_;
  platform::Bitmap& picture = canvas.Target();
  canvas.Style = BrushStyle::bsClear;
  canvas.PenColor = platform::clBlack;
  // The outlines of every cell square, (31i, 31j) to (31i + 31, 31j + 31), drawn as the long
  // lines they add up to. The counts come from the picture's size; (31n + 1) / 30 is n for
  // every board size.
  const int columns = picture.Width() / 30;
  const int rows = picture.Height() / 30;
  const int right = kCellPitch * columns + 1;
  const int bottom = kCellPitch * rows + 1;
  for (int i = 0; i <= columns; ++i) picture.Fill({kCellPitch * i, 0, kCellPitch * i + 1, bottom}, canvas.PenColor);
  for (int j = 0; j <= rows; ++j) picture.Fill({0, kCellPitch * j, right, kCellPitch * j + 1}, canvas.PenColor);
  DrawKeptFrames();
}

// Every frame that must outlive a redraw of the grid is drawn here.
void TPlayPlane::DrawKeptFrames() {
  if (lastMove_ && game_.display.showLastMove) FrameMove(*lastMove_, platform::clLastMove);
}

void TPlayPlane::FrameMove(const rules::Move& move, platform::TColor Colour) {
  if (!canvas_) return;
  const Cell from = Shape().From(move), to = Shape().To(move);
  OutlineCell(from.X, from.Y, Colour);
  OutlineCell(to.X, to.Y, Colour);
}

void TPlayPlane::RedrawFrames() {
  if (!canvas_) return;
  DrawGrid();
  if (selected_) FrameCell(selX_, selY_, platform::clRed);
  Repaint();
}

void TPlayPlane::RedrawAll() {
  if (!canvas_) return;
  for (const auto& bubble : cells_)
    if (bubble) bubble->DrawCurrent();
  if (selected_) ShowMoverTargets();
  else RedrawFrames();
}

void TPlayPlane::HatchCell(int X, int Y, platform::TColor Colour, BrushStyle Pattern) {
  if (!canvas_) return;
  canvas_->Style = BrushStyle::bsSolid;
  canvas_->BrushColor = platform::clBoard;
  canvas_->FillRect(CellSquare(X, Y));
  canvas_->Style = Pattern;
  canvas_->BrushColor = Colour;
  canvas_->PenColor = Colour;
  canvas_->Rectangle(CellSquare(X, Y));
  canvas_->Style = BrushStyle::bsSolid;
}

void TPlayPlane::OutlineCell(int X, int Y, platform::TColor Colour) {
  canvas_->Style = BrushStyle::bsClear;
  canvas_->PenColor = Colour;
  canvas_->Rectangle(CellSquare(X, Y));
  canvas_->Style = BrushStyle::bsSolid;
}

void TPlayPlane::FrameCell(int X, int Y, platform::TColor Colour) {
  if (!canvas_) return;
  OutlineCell(X, Y, Colour);
  Repaint();
}

void TPlayPlane::ShowTargets(platform::TColor CloneColour, platform::TColor JumpColour,
                             platform::TColor FrameColour) {
  if (!canvas_) return;
  for (int x = selX_ - 2; x <= selX_ + 2; ++x)
    for (int y = selY_ - 2; y <= selY_ + 2; ++y) {
      if (x == selX_ && y == selY_) continue;
      if (!OnBoard(x, y) || BubbleAt(x, y)) continue;
      const bool near = x >= selX_ - 1 && x <= selX_ + 1 && y >= selY_ - 1 && y <= selY_ + 1;
      const bool dotted = !near && game_.display.dottedJumps;
      HatchCell(x, y, near ? CloneColour : JumpColour, dotted ? BrushStyle::bsDots : BrushStyle::bsDiagCross);
    }
  // Hatching painted the borders of the hatched cells; the grid puts them back to black.
  DrawGrid();
  FrameCell(selX_, selY_, FrameColour);
  Repaint();
}

void TPlayPlane::ShowMoverTargets() {
  if (player_ == kBlue) ShowTargets(platform::clBlueClone, platform::clBlueJump, platform::clRed);
  else ShowTargets(platform::clGreenClone, platform::clGreenJump, platform::clRed);
}

}  // namespace engine
