// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/game_reviewer.h"

#include <utility>

#include "computer/lowered_priority.h"

namespace computer {

GameReviewer::GameReviewer(Reported reported, ReviewSettings settings)
    : reported_(std::move(reported)), settings_(settings) {}

GameReviewer::~GameReviewer() { Stop(); }

void GameReviewer::Start(std::uint64_t ticket, const rules::Position& start, std::vector<rules::Move> moves) {
  // Ends and joins any earlier review first. Assigning to `worker_` while it still holds a
  // joinable thread would call std::terminate, and the join means no report of the old ticket can
  // follow.
  Stop();
  // Stop left the flag set, so it must be cleared after the join; otherwise the new search would
  // end at once.
  stop_.store(false);
  worker_ = std::thread([this, ticket, start, moves = std::move(moves)] {
    LowerThisThread();
    Work(ticket, start, moves);
  });
}

void GameReviewer::Stop() {
  stop_.store(true);
  // Reports are made on the worker: once it has ended none can follow.
  if (worker_.joinable()) worker_.join();
}

void GameReviewer::Work(std::uint64_t ticket, const rules::Position& start, const std::vector<rules::Move>& moves) {
  // One report per move plus one for the last position: three moves give four reports.
  const std::size_t total = moves.size() + 1;
  JudgeGame(start, moves, settings_, stop_, tables_.Sized(settings_.tableBytes),
            [&](std::size_t index, const std::optional<MoveJudgement>& judgement, int blueValue) {
              reported_({ticket, index, total, judgement, blueValue});
            });
}

}  // namespace computer
