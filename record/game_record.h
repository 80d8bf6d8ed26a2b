// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The record of a game: where it started, every move with who made it, and who played each
// colour. The game in progress keeps one, the record files hold one, the review reads one.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "rules/move.h"
#include "rules/position.h"
#include "rules/types.h"

namespace record {

struct RecordedMove {
  rules::Move move;     // as played (a clone's source may be kAnySource)
  rules::Player by = rules::kBlue;
  std::string player;   // who made it, as a person reads it: "Person", "Easy" … "Expert", or
                        // an engine program's name
  bool hinted = false;  // a hint was shown before it
  bool operator==(const RecordedMove&) const = default;
};

struct GameRecord {
  rules::Position start = rules::Position::Start(7, 7);  // the new-game position or a loaded one
  std::vector<RecordedMove> moves;
  int startRound = 1;                  // the round shown in the starting position
  std::array<std::string, 2> players;  // who played Blue ([kBlue]) and Green ([kGreen]) at the start
  std::string program;                 // the program and version that played it
  std::string date;                    // when it started, "YYYY-MM-DD HH:MM" or empty
  // The result of a game that ended before the rules end it (the arena's move limit, a
  // forfeit); a game the rules end has theirs.
  std::optional<rules::Outcome> declared;
  // A move was taken back or a hint shown: the game enters no high-score table.
  bool helped = false;

  // The position before move `ply`; ply == moves.size() gives the position after the last
  // move. The moves are taken as legal; a ply past the end throws std::out_of_range.
  rules::Position PositionAt(std::size_t ply) const;
  // The result once the game is over after the last move, or the declared one; nothing
  // while it goes on.
  std::optional<rules::Outcome> Result() const;
};

}  // namespace record
