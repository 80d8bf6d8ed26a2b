// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the review window goes for screens and main windows of several sizes and places:
// beside the main window on its roomiest side, else beside the board, else over the least of
// the board, and always wholly on the screen.
#include <gtest/gtest.h>

#include "forms/review_placement.h"

namespace {

struct Case {
  const char* name;
  QRect screen, main, board;
  QRect expected;
};

constexpr QSize kWanted(960, 640);
constexpr QSize kLeast(280, 360);

// The main window is 632 × 480 with the menu and status bars; a 7 × 7 board is 218 pixels
// square, a 19 × 12 one 590 × 373.
const Case kCases[] = {
    {"a centred window on 1280 x 900: the right side", {0, 0, 1280, 900}, {324, 210, 632, 480}, {531, 253, 218, 218},
     {956, 210, 324, 640}},
    {"the main window at the right edge: the left side", {0, 0, 1280, 900}, {648, 0, 632, 480}, {855, 43, 218, 218},
     {0, 0, 648, 640}},
    {"a wide screen: the whole window to the right, level with the top", {0, 0, 1920, 1080}, {0, 0, 632, 480},
     {21, 25, 590, 373}, {632, 0, 960, 640}},
    {"a second screen under a top panel, the main window at its right", {1280, 32, 1024, 736}, {1672, 100, 632, 480},
     {1879, 143, 218, 218}, {1280, 100, 392, 640}},
    {"the main window partly off the screen", {0, 0, 1280, 900}, {-300, 100, 632, 480}, {-279, 125, 590, 373},
     {332, 100, 948, 640}},
    {"800 x 600: beside the small board, over the main window", {0, 0, 800, 600}, {84, 60, 632, 480},
     {291, 103, 218, 218}, {509, 0, 291, 600}},
    {"800 x 600 and the largest board: the least of it covered", {0, 0, 800, 600}, {84, 60, 632, 480},
     {105, 85, 590, 373}, {0, 240, 280, 360}},
    {"a screen smaller than the least window: all of it", {0, 0, 240, 320}, {0, 0, 632, 480}, {21, 25, 590, 373},
     {0, 0, 240, 320}},
};

TEST(ReviewPlacement, BesideTheMainWindowElseBesideTheBoardElseOverTheLeastOfItAlwaysOnTheScreen) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const QRect place = forms::ReviewPlace(c.screen, c.main, c.board, kWanted, kLeast);
    EXPECT_EQ(place, c.expected);
    EXPECT_TRUE(c.screen.contains(place)) << "wholly on the screen";
    EXPECT_TRUE(place.size().boundedTo(kWanted) == place.size());
    EXPECT_TRUE(place.size().expandedTo(kLeast.boundedTo(c.screen.size())) == place.size());
  }
}

// Where no place keeps the whole board in sight, none of the window's places covers less of it.
TEST(ReviewPlacement, OverTheBoardNoPositionOfTheLeastWindowCoversLess) {
  const Case& crowded = kCases[6];
  const QRect place = forms::ReviewPlace(crowded.screen, crowded.main, crowded.board, kWanted, kLeast);
  const auto covered = [&](const QRect& r) { return (r & crowded.board).width() * (r & crowded.board).height(); };
  for (int x = crowded.screen.left(); x + kLeast.width() <= crowded.screen.right() + 1; x += 5)
    for (int y = crowded.screen.top(); y + kLeast.height() <= crowded.screen.bottom() + 1; y += 5)
      ASSERT_GE(covered(QRect(QPoint(x, y), kLeast)), covered(place)) << x << "," << y;
}

}  // namespace
