// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/move_thinker.h"

#include "game/posted_call.h"

namespace game {

MoveThinker::MoveThinker()
    : thinker_(
          [this](const computer::Thinker::Answer& a) {
            PostTo(this, [this, ticket = a.ticket, move = a.move] { Deliver(ticket, move); });
          },
          computer::Thinker::Priority::Lowered) {}

void MoveThinker::Think(computer::Level level, const rules::Position& position, computer::SearchLimits limits,
                        platform::RandomGenerator rng, Answer answer) {
  Stop();
  answer_ = std::move(answer);
  thinker_.Ask(++ticket_, {level, position, limits, rng});
}

void MoveThinker::Stop() {
  thinker_.Stop();
  // An answer already posted keeps its ticket but finds no one waiting.
  answer_ = nullptr;
}

void MoveThinker::Deliver(std::uint64_t ticket, std::optional<rules::Move> move) {
  if (ticket != ticket_ || !answer_) return;
  Answer answer = std::move(answer_);
  answer_ = nullptr;
  answer(move);
}

}  // namespace game
