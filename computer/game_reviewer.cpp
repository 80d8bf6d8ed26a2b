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
  Stop();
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

void GameReviewer::Work(std::uint64_t ticket, rules::Position position, const std::vector<rules::Move>& moves) {
  TranspositionTable& table = tables_.Sized(settings_.tableBytes);
  const std::size_t total = moves.size() + 1;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const MoveJudgement j = JudgeMove(position, moves[i], settings_, stop_, table);
    if (stop_.load()) return;
    reported_({ticket, i, total, j, ForBlue(j.bestValue, j.mover)});
    position.Play(moves[i]);
  }
  const int last = PositionValue(position, settings_, stop_, table);
  if (stop_.load()) return;
  reported_({ticket, moves.size(), total, std::nullopt, ForBlue(last, position.ToMove())});
}

}  // namespace computer
