// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TPlayPlane: the board, its cells and bubbles, the moves and the turn cycle, and its
// drawing on the board picture.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/bubble.h"
#include "engine/game_state.h"
#include "engine/geometry.h"
#include "platform/canvas.h"
#include "rules/board_shape.h"

namespace engine {

constexpr int kMinSizeX = 3, kMaxSizeX = 19;
constexpr int kMinSizeY = 3, kMaxSizeY = 12;

using TPlayArray = std::vector<std::unique_ptr<TBubble>>;

class TPlayPlane {
 public:
  // Builds a board for a new game (sizes clamped to 3…19 × 3…12) with its four corner
  // bubbles, Blue to move, round 1. With the game's display attached the board draws on its
  // picture and writes its status bars; without one it only keeps the position.
  TPlayPlane(GameState& game, int SizeX, int SizeY);
  ~TPlayPlane();
  TPlayPlane(const TPlayPlane&) = delete;
  TPlayPlane& operator=(const TPlayPlane&) = delete;

  // The constructor's steps applied to this board object.
  void Restart(int SizeX, int SizeY);

  // The board's state, read-only: the operations below change it.
  const TPlayArray& FCells() const { return cells_; }  // slot x + y × FSizeX, null when empty
  Player FPlayer() const { return player_; }           // the player to move
  int FSizeX() const { return sizeX_; }
  int FSizeY() const { return sizeY_; }
  bool FSelected() const { return selected_; }
  int FSelX() const { return selX_; }  // the last selection, kept while nothing is selected
  int FSelY() const { return selY_; }
  // The numbering of the board's cells that moves use, and the conversion between the two.
  const rules::BoardShape& Shape() const { return *shape_; }
  // The move made last on this board, naming the bubble that made it; none on a new board.
  const std::optional<rules::Move>& LastMove() const { return lastMove_; }
  // Sets the last move, as when a position is restored, and frames it when that is shown.
  void SetLastMove(const std::optional<rules::Move>& move);

  // The slot index of (X, Y). Like BubbleAt, PutBubble and ClearCell, it refuses a cell off
  // the board (std::out_of_range) rather than give the slot of another cell.
  int CellIndex(int X, int Y) const;
  bool OnBoard(int X, int Y) const { return X >= 0 && Y >= 0 && X < sizeX_ && Y < sizeY_; }
  // The bubble in cell (X, Y), or null. A cell off the board is refused: std::out_of_range.
  TBubble* BubbleAt(int X, int Y) const { return cells_[Slot(X, Y)].get(); }
  void SwitchPlayer() { player_ = player_ == kBlue ? kGreen : kBlue; }

  // Moves and the turn cycle
  void Click(int X, int Y);
  void PlaceBubble(int X, int Y);
  bool PlayerCanMove(Player player);
  void Tick();
  // Every bubble steps its animation and the animating ones are drawn; a bubble that has
  // finished vanishing is freed. Sets AllIdle.
  void AnimationPass();
  // Stores a bubble in the slot of its cell, freeing whatever the slot held.
  void PutBubble(std::unique_ptr<TBubble> bubble);
  // Brings every bubble to rest at once and draws it whole, for a position that is shown
  // without growing in.
  void ShowAtRest();
  // Frees the bubble in the slot of (X, Y), if any, and empties the slot.
  void ClearCell(int X, int Y);

  // Drawing; each does nothing on a board without a display.
  // The black grid, then the frames kept over it (the last move when it is shown).
  void DrawGrid();
  void ShowTargets(platform::TColor CloneColour, platform::TColor JumpColour, platform::TColor FrameColour);
  void HatchCell(int X, int Y, platform::TColor Colour,
                 platform::BrushStyle Pattern = platform::BrushStyle::bsDiagCross);
  void FrameCell(int X, int Y, platform::TColor Colour);
  // Frames both cells of a move in Colour, over the grid; no repaint. Bubble pictures, inside
  // the cells, are not touched.
  void FrameMove(const rules::Move& move, platform::TColor Colour);
  // Draws the grid and the frames again, the selected cell's included, and shows the picture:
  // after the frames to be shown have changed.
  void RedrawFrames();
  // Draws every bubble as it shows now, then the targets of a selection, the grid and the
  // frames, and shows the picture: after the display's pictures or patterns have changed.
  void RedrawAll();

  GameState& Game() const { return game_; }
  // The canvas on the board picture; null when the game has no display.
  platform::Canvas* Canvas() { return canvas_ ? &*canvas_ : nullptr; }
  const ImageLists& Lists() const { return *game_.display.lists; }

 private:
  void Build(int SizeX, int SizeY);
  void PreparePicture();
  void ShowSize();
  void Repaint();
  void DrawKeptFrames();
  void ShowMoverTargets();  // the selection's targets hatched in the colours of the player to move
  void OutlineCell(int X, int Y, platform::TColor Colour);  // the border only; no repaint
  std::size_t Slot(int X, int Y) const {
    if (!OnBoard(X, Y)) RefuseCell(X, Y);
    return std::size_t(X) + std::size_t(Y) * std::size_t(sizeX_);
  }
  [[noreturn]] void RefuseCell(int X, int Y) const;

  GameState& game_;
  // The one way to the board picture: bound to the display's picture when the board is
  // built, absent without a display.
  std::optional<platform::Canvas> canvas_;
  TPlayArray cells_;
  Player player_ = kBlue;
  int sizeX_ = 0;
  int sizeY_ = 0;
  const rules::BoardShape* shape_ = nullptr;  // of sizeX_ × sizeY_
  bool selected_ = false;
  int selX_ = 0;
  int selY_ = 0;
  std::optional<rules::Move> lastMove_;
};

}  // namespace engine
