// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Compares two pictures as pictures: their decoded pixels, not their files' bytes. Qt paints the
// artwork with antialiasing and gradients, and one machine rounds a few of those blends one level
// away from another's, so a drawn picture may differ slightly from the committed one and still be
// the same drawing. A tolerance says how slightly.
#pragma once

#include <QImage>
#include <QString>

namespace kb_test {

// How two pictures of one size differ.
struct PictureDifference {
  bool sameSize = true;
  int largestChannelDifference = 0;  // over red, green, blue and alpha, 0 to 255
  int differingPixels = 0;           // pixels with any channel different
  int pixels = 0;                    // pixels in either picture
};

// Both parts must hold for two pictures to show the same drawing.
struct PictureTolerance {
  int largestChannelDifference;  // no channel of any pixel further apart than this
  double differingShare;         // at most this share of the pixels different at all...
  int differingPixelsAtLeast;    // ...or this many, whichever is more (small pictures)
};

// What one machine's rounding against another's needs: blends a level or two apart in a few
// pixels. A moved edge, a changed colour or a missing mark moves channels by tens of levels, and
// a whole picture a level or two paler changes far more pixels than the share allows.
inline constexpr PictureTolerance kMachineRounding{2, 0.01, 8};

// Colours are compared premultiplied by their alpha, as they are painted: a half-transparent
// pixel's straight colour is stored to a level's rounding that the premultiplied one hides (and
// a wholly transparent pixel's straight colour is whatever the writer left there). Straight
// colours show what the files hold, for the tool that measures machines against each other.
enum class Colours { Premultiplied, Straight };
PictureDifference Compare(const QImage& a, const QImage& b, Colours colours = Colours::Premultiplied);
bool Within(const PictureDifference& difference, const PictureTolerance& tolerance);
QString Describe(const PictureDifference& difference);

}  // namespace kb_test
