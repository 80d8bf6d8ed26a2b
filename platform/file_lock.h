// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An advisory lock on a file, held while the object lives. The system drops it when the
// program ends in any way, killed included, so a lock never outlives its program.
#include <string>

namespace platform {

class FileLock {
 public:
  FileLock() = default;
  // Takes the lock on `path` (made when missing) if no one holds it; never waits.
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return fd_ >= 0; }
  // Not held because another holds it (rather than because the file cannot be opened).
  bool HeldByAnother() const { return heldByAnother_; }
  // Whether someone holds the lock on `path` now, this program's other locks included.
  static bool Taken(const std::string& path);

 private:
  void Release();
  int fd_ = -1;
  bool heldByAnother_ = false;
};

}  // namespace platform
