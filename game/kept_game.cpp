// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/kept_game.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "game/record_files.h"
#include "platform/binary_file.h"

namespace game {

namespace {

// How many programs at once keep games of their own; more share the last file as before.
constexpr int kFiles = 16;

// Beside the file, hidden: it holds nothing, and stays when its program ends.
std::string LockOf(const std::string& file) {
  const std::filesystem::path path(file);
  return (path.parent_path() / ("." + path.filename().string() + ".lock")).string();
}

std::filesystem::file_time_type WrittenAt(const std::string& file) {
  std::error_code error;
  const auto at = std::filesystem::last_write_time(file, error);
  return error ? std::filesystem::file_time_type::min() : at;
}

}  // namespace

KeptGame::KeptGame(std::string path) : first_(std::move(path)) {
  for (slot_ = 1; slot_ < kFiles; ++slot_) {
    platform::FileLock lock(LockOf(FileOf(slot_)));
    // A folder where no lock can be made keeps one file, as it always did.
    if (lock.Held() || !lock.HeldByAnother()) {
      lock_ = std::move(lock);
      break;
    }
  }
  path_ = FileOf(slot_);
  ownOffered_ = platform::EntryExists(path_);
  for (int slot = 1; slot <= kFiles; ++slot)
    if (slot != slot_ && platform::EntryExists(FileOf(slot)) && !platform::FileLock::Taken(LockOf(FileOf(slot))))
      others_.push_back(slot);
}

KeptGame::~KeptGame() = default;

std::string KeptGame::FileOf(int slot) const {
  if (slot == 1) return first_;
  const std::filesystem::path first(first_);
  return (first.parent_path() / (first.stem().string() + "-" + std::to_string(slot) + first.extension().string()))
      .string();
}

record::RecordOrRefusal KeptGame::ReadOffered() {
  for (;;) {
    const auto newest = std::max_element(others_.begin(), others_.end(), [this](int a, int b) {
      return WrittenAt(FileOf(a)) < WrittenAt(FileOf(b));
    });
    if (newest == others_.end() || (ownOffered_ && WrittenAt(path_) >= WrittenAt(FileOf(*newest))))
      return ReadRecordFile(path_);
    const int slot = *newest;
    others_.erase(newest);
    platform::FileLock lock(LockOf(FileOf(slot)));
    if (!lock.Held()) continue;  // another program took it over meanwhile
    // This program's game, whole on the disk before its file is left to others, is offered.
    writer_.Wait();
    if (platform::EntryExists(path_)) others_.push_back(slot_);
    lock_ = std::move(lock);
    slot_ = slot;
    path_ = FileOf(slot);
    ownOffered_ = true;
    return ReadRecordFile(path_);
  }
}

void KeptGame::Keep(const GameInProgress& game) {
  const record::GameRecord kept = game.RecordUpToBoard();
  const rules::BoardShape& shape = kept.start.Shape();
  const bool untouched = kept.moves.empty() && kept.start == rules::Position::Start(shape.Columns(), shape.Rows());
  // The game of an earlier run stays offered until this run's game has a move of its own.
  if (untouched && ownOffered_) return;
  ownOffered_ = false;
  if (untouched || kept.Result()) {
    Forget();
    return;
  }
  writer_.Do(path_, [path = path_, kept] { WriteRecordFile(path, kept); });
  ThrowFailure();
}

void KeptGame::Forget() {
  ownOffered_ = false;
  writer_.Do(path_, [path = path_] { std::remove(path.c_str()); });
}

void KeptGame::Settle() {
  writer_.Wait();
  ThrowFailure();
}

void KeptGame::ThrowFailure() {
  if (auto failure = writer_.TakeFailure()) throw *failure;
}

}  // namespace game
