// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game in progress kept on disk as a record, so that no game is lost when the program
// ends, however it ends: written after every move and at the end of the program, removed
// when the game ends or another replaces it. A game kept by an earlier run is offered to be
// continued until this run's game takes its place.
#include <string>

#include "game/game_in_progress.h"
#include "record/record_file.h"

namespace game {

class KeptGame {
 public:
  // The file the game is kept in; whatever it holds now is offered.
  explicit KeptGame(std::string path);

  // A game of an earlier run waits to be continued.
  bool Offered() const { return offered_; }
  // The record of the game offered; a file that cannot be read throws platform::EInOutError.
  record::RecordOrRefusal ReadOffered() const;
  // Keeps the game as it stands now: a game under way is written, and one that has ended or
  // has nothing to continue (a new game without a move) is removed. Throws
  // platform::EInOutError when the file cannot be written; the offer is gone either way.
  void Keep(const GameInProgress& game);
  // Nothing is kept any more.
  void Forget();
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  bool offered_ = false;
};

}  // namespace game
