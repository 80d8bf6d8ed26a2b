// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/table_rule.h"

#include <algorithm>
#include <cctype>

namespace game {

// Keeps the lesser level, so once counted, the game's level can only go down.
void TableRule::Counts(computer::Level level) { level_ = std::min(level_, level); }

void TableRule::Begin(const Seats& seats) {
  // The computer's level counts from the start, before it is first asked.
  std::optional<computer::Level> weakest;
  againstEngineProgram_ = false;
  withFriend_ = false;
  // Seats answered on the board hold people and count for nothing. A remote seat marks a friend, a
  // seat with a table level joins the minimum, and any other player is an engine program.
  for (const rules::Player colour : {rules::kBlue, rules::kGreen}) {
    if (seats.OnBoard(colour)) continue;
    if (seats.Of(colour).Remote()) withFriend_ = true;
    else if (const auto level = seats.Of(colour).TableLevel()) weakest = std::min(weakest.value_or(*level), *level);
    else againstEngineProgram_ = true;
  }
  // With no level seated, the start is Normal. With Blue Hard and Green Easy seated, it starts at
  // Easy.
  level_ = weakest.value_or(computer::Level::Normal);
  helped_ = false;
}

void TableRule::PlayedIn(const record::GameRecord& game) {
  for (const record::RecordedMove& m : game.moves) {
    std::string name = m.player;
    // Lower-casing turns a record's capitalised level name ("Easy") back into the form
    // computer::LevelName gives.
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (const auto level = computer::LevelNamed(name)) Counts(*level);
    else if (m.player != kPersonName) againstEngineProgram_ = true;
  }
}

void TableRule::Asked(const GamePlayer& player, bool over) {
  if (player.Remote()) withFriend_ = true;
  else if (const auto level = player.TableLevel()) Counts(*level);
  else if (!over) againstEngineProgram_ = true;
}

computer::Level TableRule::Level(const Seats& seats) const {
  return seats.ComputerPlays() ? level_ : computer::Level::Normal;
}

bool TableRule::AgainstEngineProgram(const Seats& seats) const {
  // A friend in the game overrules an engine program here.
  return seats.ComputerPlays() && againstEngineProgram_ && !withFriend_;
}

}  // namespace game
