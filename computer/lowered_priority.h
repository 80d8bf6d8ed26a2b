// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The computer's workers think below the other threads of the program (10 steps of niceness
// below them, as far as 19), so that on a busy machine the game's steps keep their beat and
// the search takes what is left.

namespace computer {

// Lowers the calling thread's priority.
void LowerThisThread();

}  // namespace computer
