// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TBubble: one bubble on the board, with its animation and the snapshots of its
// surroundings on which the move rules rest.
#include <array>
#include <cstdint>

#include "rules/types.h"

namespace engine {

class TPlayPlane;

// The players as the rules core names them; kNoOwner is also a snapshot's entry for a cell
// off the board.
using rules::kBlue;
using rules::kGreen;
using rules::kNoOwner;
using rules::Player;

enum AnimationState : std::uint8_t { asGrowing = 0, asVanishing = 1, asTurning = 2, asPulsing = 3, asIdle = 4 };

constexpr int kGrowSteps = 13;   // growing and vanishing show 13 frames and end at step 14
constexpr int kTurnSteps = 25;   // a colour change shows 25 frames and ends at step 26

// What a step of the animation leaves behind: the bubble, or a bubble that has finished
// vanishing, which whoever holds its slot then frees.
enum class AfterStep : std::uint8_t { Stays, Vanished };

using AreaSnapshot = std::array<std::uint8_t, 25>;  // 5×5 owners around a cell, column-major
using RingSnapshot = std::array<std::uint8_t, 9>;   // 3×3 owners around a cell, column-major

class TBubble {
 public:
  // Creates a growing bubble and takes its snapshots of the board; the caller stores it in
  // the slot of (X, Y).
  TBubble(TPlayPlane& board, int X, int Y, Player Owner, bool Loaded);

  // The bubble's state, read-only: only its own operations below change it.
  Player FOwner() const { return owner_; }
  int FX() const { return x_; }
  int FY() const { return y_; }
  int FFrame() const { return frame_; }
  std::uint8_t FState() const { return state_; }
  std::uint8_t FTurnFrom() const { return turnFrom_; }  // the owner before a colour change; 2 at all other times
  const AreaSnapshot& FArea() const { return area_; }
  const RingSnapshot& FRing() const { return ring_; }
  bool FPulseUp() const { return pulseUp_; }
  bool FLoaded() const { return loaded_; }  // came from a saved game: its growth turns nothing

  // Snapshots
  void ScanArea();
  void ScanRing();
  bool CanMove() const;      // an empty cell within reach, judged on FArea
  bool NoEnemyNear() const;  // FRing holds no bubble of the opponent
  Player Opponent() const { return owner_ == kBlue ? kGreen : kBlue; }

  // Animation
  void StartPulse();
  void StartTurn();
  void StartVanish();
  void Settle();
  // One step of the current animation. Vanished once a vanishing bubble has shown its last
  // frame; the bubble itself stays whole for the caller to free.
  [[nodiscard]] AfterStep Advance();
  // Draws the current frame into the board picture; nothing on a board without a display.
  void DrawFrame() const;
  // Draws the whole bubble of its owner, the picture every animation ends on.
  void DrawWhole() const;
  // Draws what the bubble shows now: the whole bubble at rest, else its animation's frame.
  void DrawCurrent() const;

  // Moves: whether (X, Y) is a legal target; Adjacent is then 1 for a clone, 0 for a jump.
  // A cell off the board is no target.
  bool TargetKind(int X, int Y, std::uint8_t& Adjacent) const;

  // Computer player
  void ProbeCell(int X, int Y);
  int ScoreTarget(int X, int Y);
  // The best empty cell in reach and its value; Target (-1, -1) and Gain 0 when none.
  void BestTarget(int& TargetX, int& TargetY, int& Gain);

 private:
  void Capture();

  Player owner_;
  int x_;
  int y_;
  int frame_ = 0;
  std::uint8_t state_ = asGrowing;
  std::uint8_t turnFrom_ = kNoOwner;
  AreaSnapshot area_{};
  RingSnapshot ring_{};
  RingSnapshot probe_{};  // scratch snapshot around a probed cell, for ScoreTarget alone
  bool pulseUp_ = true;
  bool loaded_;
  TPlayPlane& board_;
};

}  // namespace engine
