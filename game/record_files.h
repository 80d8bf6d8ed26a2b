// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Record files on disk, and the players a record names among those of the game in progress.
#include <string>

#include "game/game_in_progress.h"
#include "record/record_file.h"

namespace game {

// Reads and checks a record file; a file that cannot be read throws platform::EInOutError.
record::RecordOrRefusal ReadRecordFile(const std::string& path);
// Writes the record through a temporary file that reaches the disk before it is renamed over
// the target, so a crash at any moment leaves the old file or the new one whole. Throws
// platform::EInOutError.
void WriteRecordFile(const std::string& path, const record::GameRecord& game);
// Whether the file begins as a record does (a saved game does not); false when it cannot be read.
bool IsRecordFile(const std::string& path);

// Who played the colour last in the record: the player of its last move, or the one named at
// the start.
std::string LastPlayerOf(const record::GameRecord& game, rules::Player colour);
// The game's player of that name ("Person", a level, the engine program's name), or none.
GamePlayer* PlayerNamed(GameInProgress& game, const std::string& name);

}  // namespace game
