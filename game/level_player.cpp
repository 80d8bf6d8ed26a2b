// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/level_player.h"

#include <atomic>

#include "engine/computer_player.h"
#include "engine/play_plane.h"
#include "engine/position_of_board.h"
#include "game/move_thinker.h"
#include "platform/random.h"

namespace game {

QString LevelPlayer::Name() const { return QString::fromUtf8(computer::LevelName(level_)); }

void LevelPlayer::Ask(std::uint64_t ticket, engine::GameState& board, Answer answer) {
  const rules::Position position = engine::PositionOf(*board.Plane);
  if (level_ == computer::Level::Normal && position.ToMove() == rules::kGreen) {
    // The greedy player of one move ahead, on the board itself, drawing its coins from the
    // program's generator.
    return answer(ticket, engine::ChooseComputerMove(board));
  }
  const platform::RandomGenerator rng(std::uint32_t(platform::Random(0x7FFFFFFF)));
  const computer::SearchLimits limits = computer::DefaultLimits(level_);
  if (level_ != computer::Level::Hard && level_ != computer::Level::Expert) {
    const std::atomic<bool> never{false};
    platform::RandomGenerator own = rng;
    computer::SearchTables none;  // these levels do not search
    return answer(ticket, computer::ChooseMove(level_, position, limits, never, own, none));
  }
  asked_ = true;
  thinker_.Think(level_, position, limits, rng, [this, ticket, answer](std::optional<rules::Move> move) {
    asked_ = false;
    answer(ticket, move);
  });
}

void LevelPlayer::Stop() {
  if (!asked_) return;
  asked_ = false;
  thinker_.Stop();
}

bool LevelPlayer::Thinking() const { return asked_ && thinker_.Thinking(); }

}  // namespace game
