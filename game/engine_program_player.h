// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An engine program as a player (`--engine COMMAND`). It is started at once, so that its name
// is known before its first move, and lives until the game closes. Its games enter no
// high-score table. When it fails, it says so; it is started afresh for its next question.
#include <QObject>
#include <QString>
#include <memory>
#include <string>

#include "game/game_player.h"

namespace game {

class EngineProgramThinker;

class EngineProgramPlayer : public QObject, public GamePlayer {
  Q_OBJECT
 public:
  explicit EngineProgramPlayer(const std::string& command);
  ~EngineProgramPlayer() override;

  // The program's file name until the engine program gives its own name.
  QString Name() const override;
  std::optional<computer::Level> TableLevel() const override { return std::nullopt; }
  void NewGame() override;
  void Ask(std::uint64_t ticket, engine::GameState& board, Answer answer) override;
  void Stop() override;
  bool Thinking() const override;

 signals:
  void named(const QString& name);
  // What it did wrong, and whether a question was waiting for its answer.
  void failed(const QString& failure, bool whileThinking);

 private:
  std::unique_ptr<EngineProgramThinker> thinker_;
};

}  // namespace game
