// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A bubble's animation step by step (growing, pulsing, vanishing, turning) and its frames, and
// what the pacing of the game timer asks of the whole board: a random pulse, whether the board
// rests, and how many steps would draw nothing new.
#include "engine/animation.h"

#include <algorithm>

#include "engine/geometry.h"
#include "engine/play_plane.h"
#include "platform/random.h"

namespace engine {

namespace {
// One step of a pulse: up to frame 5, then down; false once it has run out (frame 0).
bool PulseStep(int& frame, bool& up) {
  frame += up ? 1 : -1;
  if (frame > 4) up = false;
  return frame > 0;
}
// The picture a pulse draws at a frame; -1, outside the list, draws nothing.
int PulseImage(int frame) { return frame / 2 - 1; }
}  // namespace

AfterStep TBubble::Advance() {
  switch (state_) {
    case asGrowing:
      if (++frame_ <= kGrowSteps) break;
      Settle();
      if (!loaded_ && !NoEnemyNear()) Capture();
      break;
    case asVanishing:
      if (++frame_ <= kGrowSteps) break;
      return AfterStep::Vanished;
    case asTurning:
      if (++frame_ <= kTurnSteps) break;
      Settle();
      break;
    case asPulsing:
      if (!PulseStep(frame_, pulseUp_)) Settle();
      break;
    default:
      break;
  }
  return AfterStep::Stays;
}

void TBubble::Capture() {
  for (int x = x_ - 1; x <= x_ + 1; ++x)
    for (int y = y_ - 1; y <= y_ + 1; ++y) {
      if (!board_.OnBoard(x, y)) continue;
      TBubble* neighbour = board_.BubbleAt(x, y);
      if (neighbour && neighbour->owner_ == Opponent()) neighbour->StartTurn();
    }
  // Even when nothing turned, the board does not count as at rest in this step.
  board_.Game().AllIdle = false;
}

void TBubble::DrawFrame() const {
  platform::Canvas* canvas = board_.Canvas();
  if (!canvas) return;
  const ImageLists& lists = board_.Lists();
  const platform::ImageList& own = owner_ == kBlue ? lists.ImageList2 : lists.ImageList3;
  const platform::ImageList* list = &own;
  int index = -1;
  switch (state_) {
    case asGrowing: index = kGrowSteps - frame_; break;
    case asVanishing: index = frame_ - 1; break;
    case asTurning:
      list = &lists.ImageList1;
      index = turnFrom_ == kBlue ? frame_ - 1 : kTurnSteps - frame_;
      break;
    case asPulsing: index = PulseImage(frame_); break;
    default: return;
  }
  list->Draw(canvas->Target(), CellOrigin(x_), CellOrigin(y_), index);
}

void TBubble::DrawWhole() const {
  platform::Canvas* canvas = board_.Canvas();
  if (!canvas) return;
  const ImageLists& lists = board_.Lists();
  const platform::ImageList& own = owner_ == kBlue ? lists.ImageList2 : lists.ImageList3;
  own.Draw(canvas->Target(), CellOrigin(x_), CellOrigin(y_), 0);
}

void TBubble::DrawCurrent() const {
  // A pulse's frames without a picture of their own leave the whole bubble showing.
  if (state_ == asIdle || state_ == asPulsing) DrawWhole();
  DrawFrame();
}

void StartRandomPulse(GameState& game) {
  TPlayPlane* board = game.Plane.get();
  if (!board) return;
  // Both draws are made on every call, whatever happens next.
  const int x = platform::Random(board->FSizeX());
  const int y = platform::Random(board->FSizeY());
  if (!game.AllIdle) return;
  TBubble* bubble = board->BubbleAt(x, y);
  if (bubble && (bubble->FState() == asIdle || bubble->FState() == asPulsing)) bubble->StartPulse();
}

bool BoardRests(const GameState& game) {
  const TPlayPlane* board = game.Plane.get();
  if (!board || !game.AllIdle || game.TurnFinished || game.GameOverPending) return false;
  for (const auto& bubble : board->FCells())
    if (bubble && bubble->FState() != asIdle) return false;
  return true;
}

namespace {
// The steps of one pulse that draw nothing or the same picture as the step before, counted
// from now; kForever when the pulse runs out without drawing anything new.
int QuietStepsOfPulse(int frame, bool up) {
  int drawn = PulseImage(frame);  // what the last step drew (a pulse just started drew nothing)
  for (int steps = 0;; ++steps) {
    if (!PulseStep(frame, up)) return kForever;
    const int image = PulseImage(frame);
    if (image >= 0 && image != drawn) return steps;
    drawn = image;
  }
}
}  // namespace

int QuietSteps(const GameState& game) {
  const TPlayPlane* board = game.Plane.get();
  if (!board || !game.AllIdle || game.TurnFinished || game.GameOverPending) return 0;
  int quiet = kForever;
  for (const auto& bubble : board->FCells()) {
    if (!bubble || bubble->FState() == asIdle) continue;
    if (bubble->FState() != asPulsing) return 0;
    quiet = std::min(quiet, QuietStepsOfPulse(bubble->FFrame(), bubble->FPulseUp()));
  }
  return quiet;
}

}  // namespace engine
