// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The arena's games as record files, one a game, in the game's record format.
#include <string>
#include <vector>

#include "arena/match.h"
#include "record/game_record.h"

namespace arena {

// How a record names an arena player: a level as the game names it ("Easy" ... "Expert"), an
// engine program by its name.
std::string RecordName(const PlayerSpec& player);
// The record of game `game` of the match: from its opening, the moves played, A and B on
// their colours; `outcome` stands as the result of a game that the move limit or a forfeit
// ended.
record::GameRecord MatchGameRecord(const MatchSettings& s, int game, const rules::Position& start,
                                   const std::vector<rules::Move>& moves, rules::Outcome outcome);
// The file of game `game` in the records folder.
std::string RecordPath(const MatchSettings& s, int game);
// Writes the game's record file; throws std::runtime_error when it cannot be written.
void WriteGameRecord(const MatchSettings& s, int game, const rules::Position& start,
                     const std::vector<rules::Move>& moves, rules::Outcome outcome);

}  // namespace arena
