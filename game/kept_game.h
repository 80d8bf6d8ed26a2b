// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game in progress kept on disk as a record, so that no game is lost when the program
// ends, however it ends: written after every move and at the end of the program, removed
// when the game ends or another replaces it. A game kept by an earlier run is offered to be
// continued until this run's game takes its place.
//
// Each running program keeps its game in a file of its own: the first in the file given, a
// second one running meanwhile in the same name with "-2" before the extension, and so on,
// each file held by a lock for as long as its program runs. The games of programs no longer
// running are all offered, the most recently played first; continuing one takes its file
// over, and the game left behind is offered in its turn, so none is lost.
//
// The files are written on a thread of their own, in the order the game changed, so a slow
// disk never holds the window up; only taking another file over and the end of the program
// wait for what is under way.
#include <string>
#include <vector>

#include "game/game_in_progress.h"
#include "platform/file_lock.h"
#include "platform/write_behind.h"
#include "record/record_file.h"

namespace game {

class KeptGame {
 public:
  // The file the game is kept in, or the next free one beside it; whatever the files of
  // programs no longer running hold is offered.
  explicit KeptGame(std::string path);
  // Waits for the last write.
  ~KeptGame();
  KeptGame(const KeptGame&) = delete;
  KeptGame& operator=(const KeptGame&) = delete;

  // A game of an earlier run waits to be continued.
  bool Offered() const { return ownOffered_ || !others_.empty(); }
  // The record of the most recently played game offered, whose file becomes this program's;
  // a file that cannot be read throws platform::EInOutError.
  record::RecordOrRefusal ReadOffered();
  // Keeps the game as it stands now: a game under way is written, and one that has ended or
  // has nothing to continue (a new game without a move) is removed, though a new game does
  // not remove the game offered in this program's file. The file is written behind: a write
  // that failed throws platform::EInOutError from the next call here; the offer is gone
  // either way.
  void Keep(const GameInProgress& game);
  // Nothing is kept any more (the games of other programs stay offered); never throws.
  void Forget();
  // Returns once the file holds what was last kept; throws as Keep.
  void Settle();
  // This program's file.
  const std::string& Path() const { return path_; }

 private:
  std::string FileOf(int slot) const;
  void ThrowFailure();

  const std::string first_;  // the file of the first program
  int slot_ = 1;             // which of the files is this program's
  std::string path_;
  platform::FileLock lock_;
  bool ownOffered_ = false;  // this program's file holds a game of an earlier run
  std::vector<int> others_;  // the files of programs no longer running that hold a game
  platform::WriteBehind writer_;  // after the lock: it ends first, its writes done
};

}  // namespace game
