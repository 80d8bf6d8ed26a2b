// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/kept_game.h"

#include <cstdio>

#include "game/record_files.h"
#include "platform/binary_file.h"

namespace game {

KeptGame::KeptGame(std::string path) : path_(std::move(path)), offered_(platform::EntryExists(path_)) {}

record::RecordOrRefusal KeptGame::ReadOffered() const { return ReadRecordFile(path_); }

void KeptGame::Keep(const GameInProgress& game) {
  offered_ = false;
  const record::GameRecord kept = game.RecordUpToBoard();
  const rules::BoardShape& shape = kept.start.Shape();
  const bool untouched = kept.moves.empty() && kept.start == rules::Position::Start(shape.Columns(), shape.Rows());
  if (untouched || kept.Result()) {
    Forget();
    return;
  }
  WriteRecordFile(path_, kept);
}

void KeptGame::Forget() {
  offered_ = false;
  std::remove(path_.c_str());
}

}  // namespace game
