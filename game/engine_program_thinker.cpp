// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/engine_program_thinker.h"

#include <QMetaObject>

#include "protocol/engine_session.h"

namespace game {

EngineProgramThinker::EngineProgramThinker(const std::string& command, std::function<void(const QString& name)> named,
                             Failed failed)
    : named_(std::move(named)), failed_(std::move(failed)) {
  const std::vector<std::string> argv = protocol::SplitCommand(command);
  name_ = QString::fromStdString(protocol::ProgramFileName(argv));
  protocol::ClientSettings settings;
  settings.margin = std::chrono::milliseconds(kMarginMs);
  // Called on the session's thread: each is queued to this object, and Qt drops the call if
  // the object is gone by then.
  protocol::EngineSession::Callbacks callbacks{
      [this](const std::string& name) {
        QMetaObject::invokeMethod(
            this,
            [this, name = QString::fromStdString(name)] {
              name_ = name;
              if (named_) named_(name_);
            },
            Qt::QueuedConnection);
      },
      [this](std::uint64_t ticket, const rules::Move& move) {
        QMetaObject::invokeMethod(this, [this, ticket, move] { Answered(ticket, move); }, Qt::QueuedConnection);
      },
      [this](std::uint64_t, const std::string& failure) {
        QMetaObject::invokeMethod(this, [this, failure = QString::fromStdString(failure)] { OnFailure(failure); },
                                  Qt::QueuedConnection);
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
