// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// File work done behind the caller's back, on a thread of its own, so that a slow disk
// (a file synced to it can take a second on a busy one) never holds the caller up. The jobs run
// one at a time in the order given; a job given for a file while an earlier one for the same
// file still waits takes that one's place, as only the file's newest content matters.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/io_error.h"

namespace platform {

class WriteBehind {
 public:
  WriteBehind();
  // Does what was given, then ends.
  ~WriteBehind();
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;

  // `job` works on the file `path`; an EInOutError it throws is kept for TakeFailure.
  void Do(const std::string& path, std::function<void()> job);
  // Returns when every job given is done.
  void Wait();
  // The first failure since the last call, if any.
  std::optional<EInOutError> TakeFailure();

 private:
  struct Job {
    std::string path;
    std::function<void()> work;
  };
  void Work();

  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<Job> waiting_;
  bool busy_ = false;
  bool ending_ = false;
  std::optional<EInOutError> failure_;
  std::thread worker_;  // last: it starts on the members above
};

}  // namespace platform
