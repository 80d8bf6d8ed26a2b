// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How long one side thought over its moves: the time that passed, and the processor time its
// thread was charged with (on a shared machine both include time the thread waited).
#include <vector>

namespace arena {

class ThinkTimes {
 public:
  void Add(double ms, double cpuMs);
  void Merge(const ThinkTimes& o);

  int Moves() const { return int(ms_.size()); }
  double MeanMs() const;
  // The time that `share` (0 … 1) of the moves stayed within; 0 without moves.
  double PercentileMs(double share) const;
  double MaxMs() const { return PercentileMs(1.0); }
  // The moves that took longer than `ms`.
  int MovesOver(double ms) const;
  double MaxCpuMs() const;

 private:
  std::vector<double> ms_, cpuMs_;
};

// The processor time the calling thread has used, in milliseconds.
double ThreadCpuMs();

}  // namespace arena
