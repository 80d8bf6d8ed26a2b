// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How much of the board's motion the game loop shows. The board's steps are the same in every
// setting: a beat of the game loop only makes more of them at once, so every setting plays the
// same moves to the same positions with the same turn cycle, and only what is shown between
// two rests differs. The computer's pause is time on a clock of its own (Timer3, one second)
// and lasts as long in every setting.
#include <cstdint>

namespace game {

enum class Animations : std::uint8_t {
  AsDesigned,  // one step of the board per beat (20 ms): a move settles in 0.28 s, or 0.8 s
               // when it turns bubbles
  Fast,        // kFastSteps steps per beat: the same frames drawn, a quarter of them shown
  None,        // every beat steps the board to rest: a move shows at once in its final state;
               // no random pulses start
};

constexpr int kFastSteps = 4;

// The most steps of the board one beat makes. Under None the board comes to rest long before:
// the longest animation, a growth and the colour changes it starts, takes 40 steps.
int StepsPerBeat(Animations animations);

// How many of the coming beats are sure to show nothing, from how many of the coming steps are
// (engine::kForever stays kForever): a beat is quiet when every step it makes is.
int QuietBeats(int quietSteps, Animations animations);

// Whether random pulses start on a board at rest.
bool PulsesShown(Animations animations);

}  // namespace game
