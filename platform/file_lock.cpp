// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {

namespace {

// flock, not fcntl: its locks belong to the open file, so two in one program exclude each
// other as two programs do, and closing another descriptor of the file does not drop them.
int Locked(int fd) {
  if (fd < 0) return -1;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
  const int error = errno;
  close(fd);
  errno = error;
  return -1;
}

}  // namespace

FileLock::FileLock(const std::string& path) {
  fd_ = Locked(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
  heldByAnother_ = fd_ < 0 && errno == EWOULDBLOCK;
}

FileLock::~FileLock() { Release(); }

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), heldByAnother_(other.heldByAnother_) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    heldByAnother_ = other.heldByAnother_;
  }
  return *this;
}

void FileLock::Release() {
  if (fd_ >= 0) close(fd_);  // closing drops the lock
  fd_ = -1;
}

bool FileLock::Taken(const std::string& path) {
  const int fd = Locked(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd >= 0) {
    close(fd);
    return false;
  }
  return errno == EWOULDBLOCK;
}

}  // namespace platform
