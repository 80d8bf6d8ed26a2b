// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/engine_program_player.h"

#include "engine/play_plane.h"
#include "engine/position_of_board.h"
#include "game/engine_program_thinker.h"

namespace game {

EngineProgramPlayer::EngineProgramPlayer(const std::string& command)
    : thinker_(std::make_unique<EngineProgramThinker>(
          command, [this](const QString& name) { emit named(name); },
          [this](const QString& failure, bool whileThinking) { emit failed(failure, whileThinking); })) {}

EngineProgramPlayer::~EngineProgramPlayer() = default;

QString EngineProgramPlayer::Name() const { return thinker_->Name(); }

void EngineProgramPlayer::NewGame() { thinker_->NewGame(); }

void EngineProgramPlayer::Ask(std::uint64_t ticket, engine::GameState& board, Answer answer) {
  // Asked only for a move there is: with none, the turn cycle ends the game.
  const rules::Position position = engine::PositionOf(*board.Plane);
  if (position.IsOver()) return answer(ticket, std::nullopt);
  thinker_->Think(ticket, position, [ticket, answer](const rules::Move& move) { answer(ticket, move); });
}

void EngineProgramPlayer::Stop() { thinker_->Stop(); }

bool EngineProgramPlayer::Thinking() const { return thinker_->Thinking(); }

}  // namespace game
