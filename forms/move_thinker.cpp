// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/move_thinker.h"

#include <QMetaObject>
#include <sys/resource.h>
#include <unistd.h>

namespace forms {

namespace {
constexpr int kWorkerNiceness = 10;
}  // namespace

MoveThinker::~MoveThinker() {
  Stop();
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void MoveThinker::Think(computer::Level level, const rules::Position& position, computer::SearchLimits limits,
                        platform::RandomGenerator rng, Answer answer) {
  Stop();
  answer_ = std::move(answer);
  stop_.store(false);
  // The worker gets copies of everything it reads; it shares only the stop flag.
  {
    std::lock_guard lock(mutex_);
    waiting_ = Question{level, position, limits, rng, ++question_};
  }
  changed_.notify_all();
  if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
}

void MoveThinker::Work() {
  // Below the window's thread, so that on a busy machine the game steps keep their beat and
  // the search takes what is left.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNiceness);
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return ending_ || waiting_; });
    if (ending_) return;
    Question q = std::move(*waiting_);
    waiting_.reset();
    working_ = true;
    lock.unlock();
    std::optional<rules::Move> move = computer::ChooseMove(q.level, q.position, q.limits, stop_, q.rng);
    // Queued to this object: Qt drops the call if the object is gone by then.
    QMetaObject::invokeMethod(this, [this, number = q.number, move] { Deliver(number, move); }, Qt::QueuedConnection);
    lock.lock();
    working_ = false;
    changed_.notify_all();
  }
}

void MoveThinker::Stop() {
  ++question_;
  stop_.store(true);
  std::unique_lock lock(mutex_);
  waiting_.reset();
  changed_.wait(lock, [this] { return !working_; });
  answer_ = nullptr;
}

void MoveThinker::Deliver(std::uint64_t question, std::optional<rules::Move> move) {
  if (question != question_) return;
  Answer answer = std::move(answer_);
  answer_ = nullptr;
  if (answer) answer(move);
}

}  // namespace forms
