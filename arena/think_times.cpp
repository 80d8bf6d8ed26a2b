// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena/think_times.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>

namespace arena {

// Both vectors grow together, so index i of each always belongs to the same move.
void ThinkTimes::Add(double ms, double cpuMs) {
  ms_.push_back(ms);
  cpuMs_.push_back(cpuMs);
}

void ThinkTimes::Merge(const ThinkTimes& o) {
  ms_.insert(ms_.end(), o.ms_.begin(), o.ms_.end());
  cpuMs_.insert(cpuMs_.end(), o.cpuMs_.begin(), o.cpuMs_.end());
}

double ThinkTimes::MeanMs() const {
  return ms_.empty() ? 0.0 : std::accumulate(ms_.begin(), ms_.end(), 0.0) / double(ms_.size());
}

// Nearest-rank percentile: rank is ceil(share × moves), held to 1…moves, and the sorted time at
// that rank is taken. With 10 moves, share 0.9 gives rank 9, the ninth shortest; share 0 gives the
// shortest and share 1 the longest.
double ThinkTimes::PercentileMs(double share) const {
  if (ms_.empty()) return 0.0;
  std::vector<double> sorted = ms_;
  std::sort(sorted.begin(), sorted.end());
  const auto rank = std::size_t(std::ceil(share * double(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

int ThinkTimes::MovesOver(double ms) const {
  return int(std::count_if(ms_.begin(), ms_.end(), [ms](double t) { return t > ms; }));
}

double ThinkTimes::MaxCpuMs() const { return cpuMs_.empty() ? 0.0 : *std::max_element(cpuMs_.begin(), cpuMs_.end()); }

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  // Seconds times 1000 plus nanoseconds divided by a million; t starts zeroed, so an unfilled
  // timespec gives 0.
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

}  // namespace arena
