// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "protocol/engine_session.h"

#include <utility>

namespace protocol {

EngineSession::EngineSession(std::vector<std::string> argv, ClientSettings settings, int movetimeMs,
                             Callbacks callbacks)
    : argv_(std::move(argv)),
      settings_(std::move(settings)),
      movetimeMs_(movetimeMs),
      callbacks_(std::move(callbacks)),
      thread_([this] { Run(); }) {}

EngineSession::~EngineSession() {
  {
    const std::lock_guard<std::mutex> guard(lock_);
    ending_ = true;
    cancel_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void EngineSession::NewGame() {
  const std::lock_guard<std::mutex> guard(lock_);
  newGame_ = true;
}

void EngineSession::Ask(std::uint64_t ticket, const rules::Position& pos) {
  {
    const std::lock_guard<std::mutex> guard(lock_);
    pending_ = Question{ticket, pos};
  }
  wake_.notify_all();
}

void EngineSession::Cancel() {
  const std::lock_guard<std::mutex> guard(lock_);
  pending_.reset();
  cancel_ = true;
}

bool EngineSession::Start() {
  client_ = std::make_unique<EngineClient>(argv_, settings_);
  if (!client_->Greet(&ending_)) return false;
  callbacks_.greeted(client_->Name());
  return true;
}

void EngineSession::Answer(const Question& q, bool newGame) {
  try {
    // A new engine hears of a new game first too.
    if (!client_) {
      if (!Start()) return;
      newGame = true;
    }
    if (newGame) client_->NewGame();
    if (const auto move = client_->Go(q.position, movetimeMs_, &cancel_)) {
      // A cancel that came after the engine answered still holds: the answer is not passed on.
      const std::lock_guard<std::mutex> guard(lock_);
      if (!cancel_) callbacks_.answered(q.ticket, *move);
    }
  } catch (const EngineFailure& e) {
    client_.reset();
    callbacks_.failed(q.ticket, e.what());
  }
}

void EngineSession::Run() {
  try {
    Start();
  } catch (const EngineFailure& e) {
    client_.reset();
    callbacks_.failed(0, e.what());
  }
  bool newGame = true;
  for (;;) {
    std::optional<Question> question;
    {
      std::unique_lock<std::mutex> guard(lock_);
      wake_.wait(guard, [this] { return ending_ || pending_; });
      if (ending_) break;
      question = std::exchange(pending_, std::nullopt);
      newGame = std::exchange(newGame_, false) || newGame;
      cancel_ = false;
    }
    Answer(*question, std::exchange(newGame, false));
  }
  client_.reset();
}

}  // namespace protocol
