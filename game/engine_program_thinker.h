// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An engine program playing Green's computer (`--engine COMMAND`): the conversation runs on a
// thread of its own (protocol::EngineSession), so the window never waits on the engine;
// what the engine says comes back on the user-interface thread. The engine is started at
// once, so that its name is known before its first move.
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "rules/position.h"

namespace protocol {
class EngineSession;
}

namespace game {

class EngineProgramThinker : public QObject {
 public:
  // The time the engine is given for a move, and what it may take beyond that.
  static constexpr int kMoveMs = 1000;
  static constexpr int kMarginMs = 500;

  using Failed = std::function<void(const QString& failure, bool whileThinking)>;
  // Starts the engine: the program, then its arguments, separated by spaces. `named` gets the
  // engine's name whenever it is (re)started; `failed` what it did wrong each time it fails,
  // and whether a question was waiting for its answer (it is started afresh for the next one).
  EngineProgramThinker(const std::string& command, std::function<void(const QString& name)> named, Failed failed);
  ~EngineProgramThinker() override;
  EngineProgramThinker(const EngineProgramThinker&) = delete;
  EngineProgramThinker& operator=(const EngineProgramThinker&) = delete;

  // The program's file name until the engine gives its own name.
  const QString& Name() const { return name_; }

  // The next question is about a new game.
  void NewGame();
  // Asks for the move of the player to move in `position` (which has one), under the caller's
  // ticket; `answer` runs later on this object's thread, unless Stop or a failure comes first.
  void Think(std::uint64_t ticket, const rules::Position& position, std::function<void(const rules::Move&)> answer);
  // Drops the question: no answer will come for it.
  void Stop();
  bool Thinking() const { return static_cast<bool>(answer_); }

 private:
  void Answered(std::uint64_t ticket, const rules::Move& move);
  void OnFailure(const QString& failure);

  QString name_;
  std::function<void(const QString&)> named_;
  Failed failed_;
  std::uint64_t asked_ = 0;  // the ticket of the question waiting for its answer
  std::function<void(const rules::Move&)> answer_;  // set while that question waits
  std::unique_ptr<protocol::EngineSession> session_;  // last: its thread calls back into the above
};

}  // namespace game
