// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The record of the game in progress: begun with each game, a move appended as it is made,
// and the place in it moved back and forth as moves are taken back and made again. A move
// made after moves were taken back replaces those after it.
#include <cstddef>
#include <string>

#include "engine/saved_game.h"
#include "game/game_player.h"
#include "record/game_record.h"

namespace game {

class GameRecordKeeper {
 public:
  // A game begins in `start` (a new or loaded game), or goes on from a record at its end.
  // `origin` gives the record's program and date.
  void Start(const rules::Position& start, int round, std::array<std::string, 2> players,
             const record::GameRecord& origin = {});
  void Continue(record::GameRecord game);
  // The colour's player changed; before the game's first move that is who starts it.
  void PlayerSet(rules::Player colour, const std::string& name);
  // A move was made in the position at the current place.
  void Played(record::RecordedMove move);
  // The board shows the position `plies` moves after the game's first kept position (the
  // history's count: the start, or the end of an opened record).
  void ShowingKept(std::size_t plies) { ply_ = std::min(base_ + plies, game_.moves.size()); }
  // The game goes on from the position before move `ply`; its history begins there.
  void PlayingFrom(std::size_t ply);

  const record::GameRecord& Record() const { return game_; }
  // The moves made to reach the board's position; moves taken back follow it in Record().
  std::size_t Ply() const { return ply_; }
  // The record up to the board's position, as it is kept and saved.
  record::GameRecord UpToBoard() const;
  // The round shown before move `ply`: raised each time the turn passes to Blue.
  int RoundAt(std::size_t ply) const;

 private:
  record::GameRecord game_;
  std::size_t ply_ = 0;
  std::size_t base_ = 0;  // the ply of the history's first position
};

// How a record names a player: "Person", "Easy" … "Expert", or the engine program's name.
std::string RecordName(const GamePlayer& player);
// The saved-game form of a position, to put it on the board.
engine::SavedGame SavedGameOf(const rules::Position& position, int round);

}  // namespace game
