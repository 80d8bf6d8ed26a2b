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

MoveThinker::~MoveThinker() { Stop(); }

void MoveThinker::Think(engine::Level level, const engine::Position& position, engine::SearchLimits limits,
                        platform::RandomGenerator rng, Answer answer) {
  Stop();
  answer_ = std::move(answer);
  stop_.store(false);
  const std::uint64_t question = ++question_;
  // The worker owns copies of everything it reads; it shares only the stop flag.
  worker_ = std::thread([this, level, position, limits, rng, question]() mutable {
    // Below the window's thread, so that on a busy machine the game steps keep their beat and
    // the search takes what is left.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNiceness);
    std::optional<engine::Decision> decision = engine::ChooseMove(level, position, limits, stop_, rng);
    // Queued to this object: Qt drops the call if the object is gone by then.
    QMetaObject::invokeMethod(this, [this, question, decision] { Deliver(question, decision); }, Qt::QueuedConnection);
  });
}

void MoveThinker::Stop() {
  ++question_;
  stop_.store(true);
  if (worker_.joinable()) worker_.join();
  answer_ = nullptr;
}

void MoveThinker::Deliver(std::uint64_t question, std::optional<engine::Decision> decision) {
  if (question != question_) return;
  // The worker's last act was to post this call, so it has finished or is about to.
  if (worker_.joinable()) worker_.join();
  Answer answer = std::move(answer_);
  answer_ = nullptr;
  if (answer) answer(decision);
}

}  // namespace forms
