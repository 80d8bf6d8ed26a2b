// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/binary_file.h"

namespace platform {

namespace {
constexpr int kMostLinks = 40;  // as many as the kernel follows before it gives up (ELOOP)

std::string FolderPart(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

std::string WriteTarget(const std::string& path) {
  std::string current = path;
  for (int links = 0; links <= kMostLinks; ++links) {
    char target[PATH_MAX];
    const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
    if (length < 0) return current;  // not a link, or nothing there: the file itself
    if (std::size_t(length) == sizeof target) FailFor(ENAMETOOLONG, current);
    const std::string next(target, std::size_t(length));
    current = next.front() == '/' ? next : FolderPart(current) + next;
  }
  FailFor(ELOOP, path);
}

Replacement PlanReplacement(const std::string& path) {
  Replacement plan{WriteTarget(path), -1};
  struct stat st {};
  if (::stat(plan.target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return plan;
  // The owner's write bit counts even for root, whom the permission check lets write anything.
  const bool writable = (st.st_mode & S_IWUSR) != 0 && ::faccessat(AT_FDCWD, plan.target.c_str(), W_OK, AT_EACCESS) == 0;
  if (!writable) FailFor(EACCES, plan.target);
  plan.permissions = int(st.st_mode & 0777);
  return plan;
}

}  // namespace platform
