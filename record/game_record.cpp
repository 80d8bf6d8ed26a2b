// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/game_record.h"

#include <stdexcept>

namespace record {

// Replays from the start each time, so the cost grows with ply.
rules::Position GameRecord::PositionAt(std::size_t ply) const {
  if (ply > moves.size()) throw std::out_of_range("no such move in the record");
  rules::Position position = start;
  for (std::size_t i = 0; i < ply; ++i) position.Play(moves[i].move);
  return position;
}

std::optional<rules::Outcome> GameRecord::Result() const {
  // A game the rules have ended takes its own result, even when a declared one is also set.
  const rules::Position last = PositionAt(moves.size());
  if (!last.IsOver()) return declared;
  return last.Result();
}

}  // namespace record
