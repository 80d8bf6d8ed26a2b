// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/seats.h"

namespace game {

std::string RecordName(const GamePlayer& player) {
  // Marked, so that no name a friend chooses reads as a person's, a level's or a hint's mark.
  if (const auto network = player.NetworkName()) return network->toStdString() + kNetworkMark;
  if (player.AnswersOnBoard()) return kPersonName;
  if (const auto level = player.TableLevel()) {
    std::string name(computer::LevelName(*level));
    name[0] = char(name[0] - 'a' + 'A');
    return name;
  }
  return player.Name().toStdString();
}

}  // namespace game
