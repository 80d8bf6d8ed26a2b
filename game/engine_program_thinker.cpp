// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/engine_program_thinker.h"

#include "game/posted_call.h"
#include "protocol/engine_session.h"

namespace game {

EngineProgramThinker::EngineProgramThinker(const std::string& command, std::function<void(const QString& name)> named,
                             Failed failed)
    : named_(std::move(named)), failed_(std::move(failed)) {
  const std::vector<std::string> argv = protocol::SplitCommand(command);
  name_ = QString::fromStdString(protocol::ProgramFileName(argv));
  protocol::ClientSettings settings;
  settings.margin = std::chrono::milliseconds(kMarginMs);
  // Called on the session's thread: each is posted to this object.
  protocol::EngineSession::Callbacks callbacks{
      [this](const std::string& name) {
        PostTo(this, [this, name = QString::fromStdString(name)] {
          name_ = name;
          if (named_) named_(name_);
        });
      },
      [this](std::uint64_t ticket, const rules::Move& move) {
        PostTo(this, [this, ticket, move] { Answered(ticket, move); });
      },
      [this](std::uint64_t, const std::string& failure) {
        PostTo(this, [this, failure = QString::fromStdString(failure)] { OnFailure(failure); });
      }};
  session_ = std::make_unique<protocol::EngineSession>(argv, settings, kMoveMs, std::move(callbacks));
}

EngineProgramThinker::~EngineProgramThinker() {
  // The session's thread ends before the members it calls back into.
  session_.reset();
}

void EngineProgramThinker::NewGame() { session_->NewGame(); }

void EngineProgramThinker::Think(std::uint64_t ticket, const rules::Position& position,
                          std::function<void(const rules::Move&)> answer) {
  asked_ = ticket;
  answer_ = std::move(answer);
  session_->Ask(ticket, position);
}

void EngineProgramThinker::Stop() {
  // The session delivers nothing for the cancelled ticket from now on; an answer it posted
  // before finds no one waiting.
  answer_ = nullptr;
  session_->Cancel();
}

void EngineProgramThinker::Answered(std::uint64_t ticket, const rules::Move& move) {
  if (ticket != asked_ || !answer_) return;
  auto answer = std::move(answer_);
  answer_ = nullptr;
  answer(move);
}

void EngineProgramThinker::OnFailure(const QString& failure) {
  // Whatever it was asked is not coming.
  const bool thinking = Thinking();
  answer_ = nullptr;
  if (failed_) failed_(failure, thinking);
}

}  // namespace game
