// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/animation_pace.h"

#include "engine/animation.h"

namespace game {

int StepsPerBeat(Animations animations) {
  switch (animations) {
    case Animations::AsDesigned: return 1;
    case Animations::Fast: return kFastSteps;
    // 1000 is far above the 40 steps of the longest animation, so one beat always brings the board
    // to rest.
    case Animations::None: return 1000;
  }
  return 1;
}

int QuietBeats(int quietSteps, Animations animations) {
  // kForever passes through unchanged rather than being divided into a finite count.
  if (quietSteps >= engine::kForever) return engine::kForever;
  // Rounds down: 10 quiet steps under Fast give 2 beats, since the third beat's steps 9 to 12 are
  // not all quiet.
  return quietSteps / StepsPerBeat(animations);
}

bool PulsesShown(Animations animations) { return animations != Animations::None; }

}  // namespace game
