// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one timeline of the game in progress: its record, and the place in it the board shows.
// The record is the history: a move is appended as it is made, taking back and making again
// move the place, playing from a move starts the game anew there, and every position shown
// again is rebuilt from the record. The review, the kept game and a saved record read it too.
//
// Taking back goes to the last earlier position in which a person was to move: against the
// computer that takes back the computer's reply together with the person's move before it.
// Making again goes forward to the next such position, or to the end of the record. Neither
// goes before the position the game began in here (a new or loaded game's start, the end of
// an opened record, the move played from). A move made after moves were taken back replaces
// those after it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "game/kept_position.h"
#include "record/game_record.h"

namespace game {

class Timeline {
 public:
  // Whether a person is to move when the colour is: those positions are the ones taken back to.
  using PersonMoves = std::function<bool(rules::Player colour)>;

  // A game begins in `start` (a new or loaded game); `origin` gives the record's program and date.
  void Start(const rules::Position& start, int round, std::array<std::string, 2> players,
             const record::GameRecord& origin = {});
  // A game goes on from the end of a record.
  void Continue(record::GameRecord game);
  // The colour's player changed; before the game's first move that is who starts it.
  void PlayerSet(rules::Player colour, const std::string& name);
  // A move was made in the position at the current place.
  void Played(record::RecordedMove move);
  // The game goes on from the position before move `ply`; taking back stops there.
  void PlayingFrom(std::size_t ply);

  const record::GameRecord& Record() const { return game_; }
  // The moves made to reach the board's position; moves taken back follow it in Record().
  std::size_t Ply() const { return ply_; }
  // The record up to the board's position, as it is kept and saved.
  record::GameRecord UpToBoard() const;
  // The round shown before move `ply`: raised each time the turn passes to Blue.
  int RoundAt(std::size_t ply) const;
  // The position before move `ply`, as the board shows it.
  KeptPosition At(std::size_t ply) const;

  // Where taking back or making again would go; none when there is nowhere to go.
  std::optional<std::size_t> UndoTarget(const PersonMoves& person) const;
  std::optional<std::size_t> RedoTarget(const PersonMoves& person) const;
  // The board shows the position before move `ply` of the record.
  void GoTo(std::size_t ply) { ply_ = std::min(ply, game_.moves.size()); }

 private:
  // The colour to move before move `ply`.
  rules::Player ToMoveAt(std::size_t ply) const;

  record::GameRecord game_;
  std::size_t ply_ = 0;
  std::size_t base_ = 0;  // the position the game began in here
};

}  // namespace game
