// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Replacing a file with a new one written beside it: which file a write lands in, whether the
// user lets it be replaced at all, and the permission bits the new file takes over.
#include <string>

namespace platform {

// The file that writing to path replaces: path itself or, for a symbolic link, the file at
// the end of its chain of links (which need not exist yet), so that the new file goes where
// the link points and the link keeps working. Throws EInOutError ("Path not found") for a
// chain that loops.
std::string WriteTarget(const std::string& path);

struct Replacement {
  std::string target;    // WriteTarget of the path asked for
  int permissions = -1;  // the target's permission bits; -1 when no plain file is there yet
};

// Plans writing over path. A plain file there that its owner has made read-only, or that this
// process may not write, is refused with EInOutError ("File access denied"): renaming a new
// file over it would quietly undo that.
Replacement PlanReplacement(const std::string& path);

}  // namespace platform
