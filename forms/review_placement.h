// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the review window goes. It shows its positions on the main window's board, so it
// stands beside the main window when the screen has room for it, else beside the board (over
// the rest of the main window), else where it hides the least of the board; always wholly on
// the screen, smaller than it would like to be when it must.
#include <QRect>
#include <QSize>

namespace forms {

// The review window's frame, all in screen coordinates: `screen` is the screen's free area,
// `main` the main window's frame and `board` its board. The window is at most `wanted` and
// at least `least` (or the whole screen, on a screen smaller than that). Of the places beside
// the main window (then beside the board) it takes the roomiest, the right side first when two
// are alike, and keeps to the main window's top or left edge as far as the screen allows.
QRect ReviewPlace(const QRect& screen, const QRect& main, const QRect& board, QSize wanted, QSize least);

}  // namespace forms
