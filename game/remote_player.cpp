// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/remote_player.h"

#include "engine/game_state.h"
#include "engine/position_of_board.h"
#include "rules/position.h"

namespace game {

void RemotePlayer::NewGame() {
  arrived_.clear();
  Stop();
}

void RemotePlayer::Ask(std::uint64_t ticket, engine::GameState& board, Answer answer) {
  asked_ = true;
  ticket_ = ticket;
  answer_ = std::move(answer);
  board_ = &board;
  AnswerWaiting();
}

void RemotePlayer::Stop() {
  asked_ = false;
  answer_ = nullptr;
  board_ = nullptr;
}

void RemotePlayer::Arrived(rules::Move move) {
  arrived_.push_back(move);
  AnswerWaiting();
}

void RemotePlayer::AnswerWaiting() {
  if (!asked_ || arrived_.empty() || !board_ || !board_->Plane) return;
  // The board selects the bubble that moves first: a clone names one of the mover's beside it.
  const rules::Move move = rules::WithSource(engine::PositionOf(*board_->Plane), arrived_.front());
  arrived_.pop_front();
  Answer answer = std::move(answer_);
  const std::uint64_t ticket = ticket_;
  Stop();
  answer(ticket, move);
}

}  // namespace game
