// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Green's move by the computer as a sequence of steps, each run by an event: the choice,
// the first click (the selection shows at once), the one-second pause, and the second click.
// Nothing waits inside a handler, so menus, windows and pulses go on meanwhile.
//
// A choice is handed in with the ticket of the turn it was asked for. A turn that has been
// abandoned (the window closed) takes no choice any more, so a choice that arrives late, from
// a computation made elsewhere, can never land on a position it was not made for.
#include <cstdint>
#include <optional>

#include "rules/move.h"

namespace game {

class ComputerTurn {
 public:
  enum class Stage { Idle, Choosing, Pausing };

  Stage Current() const { return stage_; }
  // From the choice to the second click: the game steps wait, presses on the board are ignored.
  bool Busy() const { return stage_ != Stage::Idle; }

  // Starts a turn and returns its ticket.
  std::uint64_t Begin();
  // The choice for the turn of `ticket`; false (and nothing changes) when that turn is not
  // the one waiting for its choice. On true the pause begins.
  bool Chosen(std::uint64_t ticket, const rules::Move& choice);
  // The pause is over: ends the turn and returns its choice (none unless it was pausing).
  std::optional<rules::Move> FinishPause();
  // Ends the turn where it stands; a choice still to come for it will be refused.
  void Abandon();
  // The player of the turn of `ticket` has no move: that turn ends, if it is still waiting.
  void GiveUp(std::uint64_t ticket);

 private:
  Stage stage_ = Stage::Idle;
  std::uint64_t ticket_ = 0;
  rules::Move choice_{};
};

}  // namespace game
