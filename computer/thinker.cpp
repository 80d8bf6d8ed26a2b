// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/thinker.h"

#include <utility>

#include "computer/lowered_priority.h"

namespace computer {

Thinker::Thinker(Answered answered, Priority priority) : answered_(std::move(answered)), priority_(priority) {}

// Stop comes first so that the worker is idle and delivers nothing more; only then does ending_
// wake its wait, and the thread is joined.
Thinker::~Thinker() {
  Stop();
  {
    const std::lock_guard guard(lock_);
    ending_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void Thinker::Ask(std::uint64_t ticket, Question question) {
  // The budget counts from the ask, not from when the worker takes the question up.
  if (!question.limits.startedAt) question.limits.startedAt = std::chrono::steady_clock::now();
  {
    const std::lock_guard guard(lock_);
    waiting_.emplace(ticket, std::move(question));
    // Clears a stop left by an earlier Stop or Finish, so this question is searched in full.
    stop_.store(false);
  }
  changed_.notify_all();
  // Started once: the worker only returns when ending_ is set, so it stays joinable until then.
  if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
}

void Thinker::Stop() {
  std::unique_lock guard(lock_);
  stop_.store(true);
  waiting_.reset();
  // Tells the worker to throw away the answer it is computing.
  if (working_) dropped_ = true;
  changed_.wait(guard, [this] { return !working_; });
}

void Thinker::Finish() {
  std::unique_lock guard(lock_);
  stop_.store(true);
  // With stop_ set, a waiting question is taken up and answered at once with what the search finds
  // before its first look at the flag.
  changed_.wait(guard, [this] { return !working_ && !waiting_; });
}

Thinker::Answer Thinker::Think(std::uint64_t ticket, Question& q) {
  const auto start = std::chrono::steady_clock::now();
  Answer a{ticket, std::nullopt, {}, q.rng, {}};
  a.move = ChooseMove(q.level, q.position, q.limits, stop_, a.rng, tables_, &a.searched);
  a.time = std::chrono::steady_clock::now() - start;
  return a;
}

void Thinker::Work() {
  if (priority_ == Priority::Lowered) LowerThisThread();
  std::unique_lock guard(lock_);
  for (;;) {
    changed_.wait(guard, [this] { return ending_ || waiting_; });
    if (ending_) return;
    auto [ticket, question] = std::move(*waiting_);
    waiting_.reset();
    // An earlier Stop's drop applied only to the question held then.
    working_ = true;
    dropped_ = false;
    guard.unlock();
    const Answer answer = Think(ticket, question);
    guard.lock();
    // Delivered outside the lock, but before the worker counts as idle: Stop, which waits for
    // that, returns only after the callback, and nothing is delivered once it has returned.
    if (!dropped_) {
      guard.unlock();
      answered_(answer);
      guard.lock();
    }
    working_ = false;
    changed_.notify_all();
  }
}

}  // namespace computer
