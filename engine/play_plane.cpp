// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board itself: building it at a size, its cells and the bubbles put in them, and the
// picture of the board at rest. Its moves and ticks are in play_plane_click_and_tick.cpp, its
// drawing in play_plane_drawing.cpp.
#include "engine/play_plane.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/geometry.h"

namespace engine {

TPlayPlane::TPlayPlane(GameState& game, int SizeX, int SizeY) : game_(game) { Build(SizeX, SizeY); }

TPlayPlane::~TPlayPlane() {
  // Bubbles are freed in slot order.
  for (auto& slot : cells_) slot.reset();
  cells_.clear();
}

void TPlayPlane::Restart(int SizeX, int SizeY) { Build(SizeX, SizeY); }

void TPlayPlane::Build(int SizeX, int SizeY) {
  sizeX_ = std::clamp(SizeX, kMinSizeX, kMaxSizeX);
  sizeY_ = std::clamp(SizeY, kMinSizeY, kMaxSizeY);
  shape_ = &rules::BoardShape::Of(sizeX_, sizeY_);
  if (game_.display.Attached()) canvas_.emplace(*game_.display.image);
  else canvas_.reset();
  PreparePicture();

  for (auto& slot : cells_) slot.reset();
  cells_.clear();
  cells_.resize(std::size_t(sizeX_) * std::size_t(sizeY_));

  // Each starting bubble sees the ones created before it.
  PutBubble(std::make_unique<TBubble>(*this, 0, 0, kBlue, false));
  PutBubble(std::make_unique<TBubble>(*this, sizeX_ - 1, sizeY_ - 1, kBlue, false));
  PutBubble(std::make_unique<TBubble>(*this, sizeX_ - 1, 0, kGreen, false));
  PutBubble(std::make_unique<TBubble>(*this, 0, sizeY_ - 1, kGreen, false));

  lastMove_.reset();
  DrawGrid();
  player_ = kBlue;
  selected_ = false;
  CountBubbles(game_, *this);
  game_.RoundNo = 1;
  ShowSize();
}

// Board preparation: size and centre the panel, then paint the whole picture grey.
void TPlayPlane::PreparePicture() {
  if (!canvas_) return;
  const int width = BoardPixels(sizeX_);
  const int height = BoardPixels(sizeY_);
  game_.display.host->PlaceBoard(width, height);
  canvas_->Target().SetSize(width, height);
  canvas_->Style = platform::BrushStyle::bsSolid;
  canvas_->BrushColor = platform::clBoard;
  canvas_->PenColor = platform::clBoard;
  canvas_->Rectangle(0, 0, width, height);
}

// A new board has Blue to move; the numbers bar tells its size.
void TPlayPlane::ShowSize() {
  if (!canvas_) return;
  game_.display.statusBar2->SetColor(platform::clBlueToMove);
  game_.display.statusBar1->SetPanelText(4, std::to_string(sizeX_) + "x" + std::to_string(sizeY_));
}

int TPlayPlane::CellIndex(int X, int Y) const { return int(Slot(X, Y)); }

void TPlayPlane::RefuseCell(int X, int Y) const {
  throw std::out_of_range("cell (" + std::to_string(X) + ", " + std::to_string(Y) + ") is off the " +
                          std::to_string(sizeX_) + " x " + std::to_string(sizeY_) + " board");
}

void TPlayPlane::PutBubble(std::unique_ptr<TBubble> bubble) {
  cells_[Slot(bubble->FX(), bubble->FY())] = std::move(bubble);
}

void TPlayPlane::ClearCell(int X, int Y) { cells_[Slot(X, Y)].reset(); }

void TPlayPlane::ShowAtRest() {
  for (auto& bubble : cells_) {
    if (!bubble) continue;
    bubble->Settle();
    bubble->DrawWhole();
  }
  if (canvas_) Repaint();
}

void TPlayPlane::SetLastMove(const std::optional<rules::Move>& move) {
  lastMove_ = move;
  if (game_.display.showLastMove) RedrawFrames();
}

void TPlayPlane::Repaint() { game_.display.host->RepaintBoard(); }

}  // namespace engine
