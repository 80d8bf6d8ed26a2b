// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/move_history.h"

#include "engine/play_plane.h"

namespace game {

namespace {
bool PersonToMove(const engine::SavedGame& position, bool computerPlaysGreen) {
  // When the computer does not play Green, every position counts as a person's; otherwise only
  // positions with Blue to move do.
  return !computerPlaysGreen || position.ToMove == rules::kBlue;
}
}  // namespace

KeptPosition KeepPosition(const engine::GameState& game) {
  return {engine::FromBoard(*game.Plane, game.RoundNo), game.Plane->LastMove()};
}

void RestorePosition(engine::GameState& game, const KeptPosition& kept) {
  engine::ApplySavedGame(game, kept.Position, engine::Arrival::AtRest);
  game.Plane->SetLastMove(kept.LastMove);
}

void MoveHistory::Start(KeptPosition first) {
  kept_.clear();
  kept_.push_back(std::move(first));
  current_ = 0;
}

void MoveHistory::Record(KeptPosition next) {
  // The guard keeps an empty history from first growing a default position. With 5 kept and the
  // current one at 2, the history is cut to 3, the new position is added as the 4th, and it
  // becomes current.
  if (!kept_.empty()) kept_.resize(current_ + 1);
  kept_.push_back(std::move(next));
  current_ = kept_.size() - 1;
}

std::optional<std::size_t> MoveHistory::UndoTarget(bool computerPlaysGreen) const {
  // `i-- > 0` walks from current_ - 1 down to 0 without unsigned wrap-around; at index 0 there is
  // no target.
  for (std::size_t i = current_; i-- > 0;)
    if (PersonToMove(kept_[i].Position, computerPlaysGreen)) return i;
  return std::nullopt;
}

std::optional<std::size_t> MoveHistory::RedoTarget(bool computerPlaysGreen) const {
  // Nothing lies ahead of the last position.
  if (current_ + 1 >= kept_.size()) return std::nullopt;
  for (std::size_t i = current_ + 1; i < kept_.size(); ++i)
    if (PersonToMove(kept_[i].Position, computerPlaysGreen)) return i;
  // The last position may have the computer to move: a game it ended by having no move.
  return kept_.size() - 1;
}

std::optional<KeptPosition> MoveHistory::GoTo(std::optional<std::size_t> index) {
  // With no target the current index stays as it was.
  if (!index) return std::nullopt;
  current_ = *index;
  return kept_[current_];
}

// Each moves only when a target exists; CanUndo and CanRedo ask the same targets.
std::optional<KeptPosition> MoveHistory::Undo(bool computerPlaysGreen) { return GoTo(UndoTarget(computerPlaysGreen)); }
std::optional<KeptPosition> MoveHistory::Redo(bool computerPlaysGreen) { return GoTo(RedoTarget(computerPlaysGreen)); }

}  // namespace game
