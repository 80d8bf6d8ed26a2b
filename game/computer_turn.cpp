// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/computer_turn.h"

namespace game {

std::uint64_t ComputerTurn::Begin() {
  stage_ = Stage::Choosing;
  // Each turn gets a new ticket, so a choice carrying an earlier turn's ticket no longer matches.
  return ++ticket_;
}

bool ComputerTurn::Chosen(std::uint64_t ticket, const rules::Move& choice) {
  // After Begin returned 4, a late choice with ticket 3 is refused here.
  if (stage_ != Stage::Choosing || ticket != ticket_) return false;
  choice_ = choice;
  stage_ = Stage::Pausing;
  return true;
}

std::optional<rules::Move> ComputerTurn::FinishPause() {
  if (stage_ != Stage::Pausing) return std::nullopt;
  stage_ = Stage::Idle;
  // The choice comes out once; a second call finds the stage Idle and returns nothing.
  return choice_;
}

void ComputerTurn::Abandon() {
  stage_ = Stage::Idle;
  ++ticket_;
}

void ComputerTurn::GiveUp(std::uint64_t ticket) {
  // A stale ticket, or a turn already pausing, is left alone.
  if (stage_ == Stage::Choosing && ticket == ticket_) Abandon();
}

}  // namespace game
