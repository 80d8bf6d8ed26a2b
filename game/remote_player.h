// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A person at another computer: asked for a move like the computer, answered when the friend's
// move arrives. A move may arrive while the board still moves; it waits until the game asks,
// which it does only on a board at rest. Games with a friend enter no high-score table.
#include <QString>
#include <deque>

#include "game/game_player.h"

namespace game {

class RemotePlayer : public GamePlayer {
 public:
  QString Name() const override { return name_; }
  std::optional<computer::Level> TableLevel() const override { return std::nullopt; }
  bool Remote() const override { return true; }
  std::optional<QString> NetworkName() const override { return name_; }
  void NewGame() override;
  void Ask(std::uint64_t ticket, engine::GameState& board, Answer answer) override;
  void Stop() override;
  bool Thinking() const override { return asked_; }

  // The friend's name as the other side gave it (already made plain text and short).
  void SetName(const QString& name) { name_ = name; }
  // The friend's move, checked against the rules by the connection: answered at once when the
  // game waits for it, kept for its question otherwise.
  void Arrived(rules::Move move);

 private:
  void AnswerWaiting();

  QString name_;
  std::deque<rules::Move> arrived_;
  bool asked_ = false;
  std::uint64_t ticket_ = 0;
  Answer answer_;
  engine::GameState* board_ = nullptr;
};

}  // namespace game
