// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's "Undo move" and "Redo move": the positions of the game at each rest after a
// turn are kept, and a move taken back or made again shows its position at rest at once.
#include "engine/move_history.h"
#include "engine/play_plane.h"
#include "forms/main_window.h"

namespace forms {

void TForm1::StartHistory() {
  history_.Start(engine::KeepPosition(game_));
  assisted_ = false;
  UpdateMoveMenu();
}

void TForm1::RecordTurnEnd() { history_.Record(engine::KeepPosition(game_)); }

// Only a board at rest, with no turn or game end pending and the computer not making its
// move, may be replaced: anything else would cut off what is under way.
bool TForm1::MayTakeBack() const {
  return game_.Plane && game_.AllIdle && !game_.TurnFinished && !game_.GameOverPending && !computer_.Busy();
}

void TForm1::UpdateMoveMenu() {
  const bool may = MayTakeBack();
  Undomove1->setEnabled(may && history_.CanUndo(computerPlays_));
  Redomove1->setEnabled(may && history_.CanRedo(computerPlays_));
}

void TForm1::Undomove1Click() {
  if (!MayTakeBack() || !history_.CanUndo(computerPlays_)) return;
  assisted_ = true;
  GoTo(history_.Undo(computerPlays_));
}

void TForm1::Redomove1Click() {
  if (!MayTakeBack()) return;
  GoTo(history_.Redo(computerPlays_));
}

void TForm1::GoTo(const std::optional<engine::KeptPosition>& kept) {
  if (kept) engine::RestorePosition(game_, *kept);
  UpdateMoveMenu();
}

}  // namespace forms
