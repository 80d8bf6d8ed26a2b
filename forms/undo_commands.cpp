// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's Move menu. "Undo move" and "Redo move": the positions of the game at each
// rest after a turn are kept, and a move taken back or made again shows its position at rest at
// once. "Hint": the strongest level's move for the player to move, framed for a moment.
#include "game/move_history.h"
#include "engine/play_plane.h"
#include "engine/position_of_board.h"
#include "forms/board_view.h"
#include "forms/main_window.h"
#include "platform/random.h"

namespace forms {

void TForm1::StartHistory() {
  history_.Start(game::KeepPosition(game_));
  assisted_ = false;
  UpdateMoveMenu();
}

void TForm1::RecordTurnEnd() { history_.Record(game::KeepPosition(game_)); }

// Only a board at rest, with no turn or game end pending and the computer not making its
// move, may be replaced: anything else would cut off what is under way.
bool TForm1::MayTakeBack() const {
  return game_.Plane && game_.AllIdle && !game_.TurnFinished && !game_.GameOverPending && !computer_.Busy();
}

void TForm1::UpdateMoveMenu() {
  const bool may = MayTakeBack();
  Undomove1->setEnabled(may && history_.CanUndo(computerPlays_));
  Redomove1->setEnabled(may && history_.CanRedo(computerPlays_));
  // A hint is for a person to move.
  Hint1->setEnabled(may && !(computerPlays_ && game_.Plane->FPlayer() == rules::kGreen));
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

void TForm1::GoTo(const std::optional<game::KeptPosition>& kept) {
  EndHint();
  if (kept) game::RestorePosition(game_, *kept);
  UpdateMoveMenu();
}

void TForm1::Hint1Click() {
  if (!MayTakeBack() || (computerPlays_ && game_.Plane->FPlayer() == rules::kGreen)) return;
  EndHint();
  const rules::Position asked = engine::PositionOf(*game_.Plane);
  const computer::Level strongest = computer::Level::Expert;
  const platform::RandomGenerator rng(std::uint32_t(platform::Random(0x7FFFFFFF)));
  hintThinker_.Think(strongest, asked, computer::DefaultLimits(strongest), rng,
                     [this, asked](std::optional<rules::Move> move) {
                       // A position that has changed since (a move, a new game) gets no hint.
                       if (!move || !game_.Plane || engine::PositionOf(*game_.Plane) != asked) return;
                       Image2->SetHint(*move, asked.Shape());
                       assisted_ = true;
                       HintTimer.start();
                     });
}

bool TForm1::HintShown() const { return Image2->Hint().has_value(); }

void TForm1::EndHint() {
  hintThinker_.Stop();
  HintTimer.stop();
  Image2->ClearHint();
}

}  // namespace forms
