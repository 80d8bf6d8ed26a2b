// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game_record_keeper.h"

#include <algorithm>

namespace game {

// Everything but the origin's program and date is cleared, and the place and the history's base
// both go to ply 0, so the history begins at `start`.
void GameRecordKeeper::Start(const rules::Position& start, int round, std::array<std::string, 2> players,
                             const record::GameRecord& origin) {
  game_ = {};
  game_.program = origin.program;
  game_.date = origin.date;
  game_.start = start;
  game_.startRound = round;
  game_.players = std::move(players);
  ply_ = base_ = 0;
}

// The place and the base both go to the record's end, so ShowingKept(0) shows its last position
// and the record's own moves lie before the history.
void GameRecordKeeper::Continue(record::GameRecord game) {
  game_ = std::move(game);
  ply_ = base_ = game_.moves.size();
}

void GameRecordKeeper::PlayerSet(rules::Player colour, const std::string& name) {
  // Once a move is recorded, the names already in the record stand.
  if (game_.moves.empty()) game_.players[colour] = name;
}

void GameRecordKeeper::Played(record::RecordedMove move) {
  // Moves after the current place are dropped first. With 5 moves at ply 3, moves 4 and 5 go, and
  // the new move becomes the 4th, with the place at 4.
  game_.moves.resize(ply_);
  game_.declared.reset();
  game_.moves.push_back(std::move(move));
  ++ply_;
}

// The ply is clamped to the record's length. Later moves stay in the record until the next Played
// cuts them off, while ShowingKept counts from this new base.
void GameRecordKeeper::PlayingFrom(std::size_t ply) { ply_ = base_ = std::min(ply, game_.moves.size()); }

record::GameRecord GameRecordKeeper::UpToBoard() const {
  record::GameRecord shown = game_;
  // Leaves out the moves that were taken back and lie beyond the place.
  shown.moves.resize(ply_);
  return shown;
}

int GameRecordKeeper::RoundAt(std::size_t ply) const {
  const auto end = game_.moves.begin() + std::ptrdiff_t(std::min(ply, game_.moves.size()));
  // Adds one to the start round for each move by Green before `ply`. Starting at round 1 with
  // Blue, Green, Blue, RoundAt(3) is 2.
  return game_.startRound + int(std::count_if(game_.moves.begin(), end, [](const record::RecordedMove& m) {
           return m.by == rules::kGreen;
         }));
}

std::string RecordName(const GamePlayer& player) {
  // Checks in order: a person, then a level with a table, then the player's own name.
  if (player.IsPerson()) return "Person";
  if (const auto level = player.TableLevel()) {
    std::string name(computer::LevelName(*level));
    // Moves the first character from the lower-case ASCII range to the upper-case one.
    name[0] = char(name[0] - 'a' + 'A');
    return name;
  }
  return player.Name().toStdString();
}

engine::SavedGame SavedGameOf(const rules::Position& position, int round) {
  const rules::BoardShape& shape = position.Shape();
  // Cells are coded in index order, and an owner that is neither Blue nor Green is coded as empty.
  engine::SavedGame saved{shape.Columns(), shape.Rows(), position.ToMove(), round, {}};
  for (int cell = 0; cell < shape.Cells(); ++cell) {
    const std::uint8_t owner = position.Owner(cell);
    saved.Codes.push_back(owner == rules::kBlue    ? engine::kBlueCode
                          : owner == rules::kGreen ? engine::kGreenCode
                                                   : engine::kEmptyCode);
  }
  return saved;
}

}  // namespace game
