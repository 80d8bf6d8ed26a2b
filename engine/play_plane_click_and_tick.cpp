// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's moves and its turn cycle: a press on a cell (Click), the move it makes, and each
// tick of the game timer (Tick) with the pass that steps every bubble's animation.
#include "engine/play_plane.h"
#include "engine/status.h"

namespace engine {

namespace {
// The player to move has no move: the final counts go to the game-over window.
void ShowGameOver(GameState& game, const TPlayPlane& board) {
  CountBubbles(game, board);
  game.GameOverPending = false;
  if (game.display.Attached()) game.display.host->ShowGameOver();
}
}  // namespace

void TPlayPlane::Click(int X, int Y) {
  TBubble* clicked = BubbleAt(X, Y);
  if (clicked) {
    clicked->ScanArea();
    clicked->ScanRing();
  }
  const bool own = clicked && clicked->FOwner() == player_;

  if (own && !selected_ && clicked->CanMove()) {  // select
    selected_ = true;
    selX_ = X;
    selY_ = Y;
    ShowMoverTargets();
    return;
  }
  if (own && selected_ && X == selX_ && Y == selY_) {  // deselect
    selected_ = false;
    ShowTargets(platform::clBoard, platform::clBoard, platform::clBlack);
    DrawGrid();
    return;
  }
  if (!selected_) return;

  // Move
  TBubble* selected = BubbleAt(selX_, selY_);
  std::uint8_t adjacent = 0;
  if (!selected || !selected->TargetKind(X, Y, adjacent)) return;
  // The deselect erases the highlights while the target is still empty.
  Click(selX_, selY_);
  lastMove_ = Shape().MoveBetween(Cell{selX_, selY_}, Cell{X, Y});
  // The frames go from the move before to this one.
  if (game_.display.showLastMove) RedrawFrames();
  PlaceBubble(X, Y);
  if (adjacent == 0) selected->StartVanish();
  SwitchPlayer();
  Game().TurnFinished = true;
  // The new bubble grows from now on: until a tick finds the board at rest again, no click
  // may reach it. Without this a click arriving before the next tick would still pass, and
  // could select a bubble that the growing one is about to capture.
  Game().AllIdle = false;
}

void TPlayPlane::PlaceBubble(int X, int Y) {
  PutBubble(std::make_unique<TBubble>(*this, X, Y, player_, false));
}

bool TPlayPlane::PlayerCanMove(Player player) {
  for (auto& bubble : cells_) {
    if (!bubble || bubble->FOwner() != player) continue;
    bubble->ScanArea();
    bubble->ScanRing();
    if (bubble->CanMove()) return true;
  }
  return false;
}

void TPlayPlane::Tick() {
  GameState& game = Game();
  AnimationPass();
  if (game.AllIdle && game.TurnFinished) {
    game.TurnFinished = false;
    // The move already handed FPlayer to the player who is to move next.
    game.GameOverPending = !PlayerCanMove(player_);
    ShowTurn(game, player_);
    if (player_ == kBlue) ++game.RoundNo;
  }
  if (game.AllIdle && game.GameOverPending) {
    ShowGameOver(game, *this);
  }
  if (game.AllIdle) ShowStatus(game);
}

void TPlayPlane::AnimationPass() {
  GameState& game = Game();
  game.AllIdle = true;
  for (auto& slot : cells_) {
    if (slot && slot->Advance() == AfterStep::Vanished) slot.reset();
    const TBubble* bubble = slot.get();
    if (!bubble) continue;
    if (bubble->FState() == asGrowing || bubble->FState() == asVanishing || bubble->FState() == asTurning) {
      game.AllIdle = false;
      bubble->DrawFrame();
    } else if (bubble->FState() == asPulsing && game.AllIdle) {
      bubble->DrawFrame();
    }
  }
}

}  // namespace engine
