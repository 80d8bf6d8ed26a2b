// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/timeline.h"

#include <algorithm>

namespace game {

// Clears the whole record, keeping only the program and date of `origin`. The place and the base
// are both zero, so taking back can never go before `start`.
void Timeline::Start(const rules::Position& start, int round, std::array<std::string, 2> players,
                     const record::GameRecord& origin) {
  game_ = {};
  game_.program = origin.program;
  game_.date = origin.date;
  game_.start = start;
  game_.startRound = round;
  game_.players = std::move(players);
  ply_ = base_ = 0;
}

// The base is set to the record's length, so none of the moves already in the opened record can be
// taken back.
void Timeline::Continue(record::GameRecord game) {
  game_ = std::move(game);
  ply_ = base_ = game_.moves.size();
}

void Timeline::PlayerSet(rules::Player colour, const std::string& name) {
  // Once any move is in the record, the names are left as they stand.
  if (game_.moves.empty()) game_.players[colour] = name;
}

void Timeline::Played(record::RecordedMove move) {
  // Drops the moves that were taken back before appending the new one. For example, with 6 moves
  // recorded and the place at 4, moves 5 and 6 are removed and the new move becomes the fifth.
  game_.moves.resize(ply_);
  game_.declared.reset();
  game_.moves.push_back(std::move(move));
  ++ply_;
}

// Clamps to the record's length, and sets the place and the base together.
void Timeline::PlayingFrom(std::size_t ply) { ply_ = base_ = std::min(ply, game_.moves.size()); }

record::GameRecord Timeline::UpToBoard() const {
  record::GameRecord shown = game_;
  // Only the returned copy is cut short. The moves after the place stay in game_, so they can
  // still be made again.
  shown.moves.resize(ply_);
  return shown;
}

int Timeline::RoundAt(std::size_t ply) const {
  // Counts the moves by kGreen before `ply`. For example, with startRound 3 and moves Green, Blue,
  // Green before ply 3, the result is 3 + 2 = 5.
  const auto end = game_.moves.begin() + std::ptrdiff_t(std::min(ply, game_.moves.size()));
  return game_.startRound + int(std::count_if(game_.moves.begin(), end, [](const record::RecordedMove& m) {
           return m.by == rules::kGreen;
         }));
}

KeptPosition Timeline::At(std::size_t ply) const {
  ply = std::min(ply, game_.moves.size());
  KeptPosition kept{SavedGameOf(game_.PositionAt(ply), RoundAt(ply)), std::nullopt};
  // At ply 0 there is no last move, so LastMove stays empty.
  if (ply > 0) kept.LastMove = rules::WithSource(game_.PositionAt(ply - 1), game_.moves[ply - 1].move);
  return kept;
}

rules::Player Timeline::ToMoveAt(std::size_t ply) const {
  // Inside the record this is the colour that really moved. At or past the end it comes from the
  // position itself.
  return ply < game_.moves.size() ? game_.moves[ply].by : game_.PositionAt(ply).ToMove();
}

std::optional<std::size_t> Timeline::UndoTarget(const PersonMoves& person) const {
  // `ply--` is compared before it is lowered, so the loop tries ply_-1 down to base_. With ply_ ==
  // base_ it tries nothing. For example, ply_ 4 and base_ 0 try 3, 2, 1, 0.
  for (std::size_t ply = ply_; ply-- > base_;)
    if (person(ToMoveAt(ply))) return ply;
  return std::nullopt;
}

std::optional<std::size_t> Timeline::RedoTarget(const PersonMoves& person) const {
  const std::size_t end = game_.moves.size();
  if (ply_ >= end) return std::nullopt;
  // Starts one past the place, so making again always moves forward by at least one move.
  for (std::size_t ply = ply_ + 1; ply < end; ++ply)
    if (person(ToMoveAt(ply))) return ply;
  // The last position may have the computer to move: a game it ended by having no move.
  return end;
}

}  // namespace game
