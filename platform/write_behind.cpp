// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/write_behind.h"

#include <algorithm>
#include <utility>

namespace platform {

// worker_ is declared last, so the thread starts only once the lock, queue and flags exist.
WriteBehind::WriteBehind() : worker_([this] { Work(); }) {}

WriteBehind::~WriteBehind() {
  {
    const std::lock_guard guard(lock_);
    // Setting the flag under the lock means the worker's wait cannot miss it.
    ending_ = true;
  }
  changed_.notify_all();
  // Work returns only with an empty queue, so the join waits for every job still waiting.
  worker_.join();
}

void WriteBehind::Do(const std::string& path, std::function<void()> job) {
  {
    const std::lock_guard guard(lock_);
    // A waiting job for the same file is dropped, and the new one goes to the back. A job already
    // taken by the worker is not affected.
    std::erase_if(waiting_, [&](const Job& j) { return j.path == path; });
    waiting_.push_back({path, std::move(job)});
  }
  changed_.notify_all();
}

void WriteBehind::Wait() {
  std::unique_lock guard(lock_);
  // A taken job is no longer in waiting_, so busy_ is checked as well.
  changed_.wait(guard, [this] { return waiting_.empty() && !busy_; });
}

std::optional<EInOutError> WriteBehind::TakeFailure() {
  const std::lock_guard guard(lock_);
  return std::exchange(failure_, std::nullopt);
}

void WriteBehind::Work() {
  std::unique_lock guard(lock_);
  for (;;) {
    changed_.wait(guard, [this] { return ending_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // ending, and nothing left to do
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    busy_ = true;
    // The lock is released while the job runs, so Do and Wait do not block on slow disk work.
    guard.unlock();
    std::optional<EInOutError> failed;
    try {
      job.work();
    } catch (const EInOutError& e) {
      failed = e;
    }
    guard.lock();
    busy_ = false;
    // Only the first failure is kept until TakeFailure clears it.
    if (failed && !failure_) failure_ = failed;
    // Wakes Wait, which may now find the queue empty and the worker idle.
    changed_.notify_all();
  }
}

}  // namespace platform
