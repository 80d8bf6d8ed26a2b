// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The players of the arena, behind one interface: the program's own levels, and engine
// programs spoken to through the engine protocol.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "computer/levels.h"
#include "rules/position.h"

namespace arena {

class ArenaPlayer {
 public:
  virtual ~ArenaPlayer() = default;
  // A game begins; `seed` for whatever the player draws at random. An engine draws from its
  // own seed instead.
  virtual void NewGame(std::uint32_t seed) = 0;
  struct Choice {
    rules::Move move;
    double cpuMs;  // the processor time of the thread that thought
  };
  // The move for the position, which has one.
  virtual Choice Choose(const rules::Position& pos) = 0;
  // Both throw protocol::EngineFailure when an engine fails: it loses the game, and is
  // started afresh for the next one.
};

// How the arena treats engines: the time per move it gives them, the margin it allows beyond
// that, and where it writes what it exchanges with them (nowhere when empty).
struct EngineTerms {
  int moveMs = 1000;
  int marginMs = 500;
  std::function<void(int pid, char direction, std::string_view line)> log;
};

// What plays one side of a pairing: its name, and how to make a player of it for each thread
// of the match.
class PlayerSpec {
 public:
  using Factory = std::function<std::unique_ptr<ArenaPlayer>()>;
  // What the players of an engine learn of its name, for all of them.
  struct SharedName {
    std::mutex lock;
    std::string name;
  };

  PlayerSpec(std::string name, Factory factory, std::shared_ptr<SharedName> engineName = nullptr)
      : name_(std::move(name)), factory_(std::move(factory)), engineName_(std::move(engineName)) {}

  // A level name; "mcts", the Monte Carlo tree search, which thinks `moveMs` (1 s when 0), or
  // "mcts:N", which plays N rounds a move whatever the time; or "engine:" and the engine's
  // command (its program, then its arguments, separated by spaces). `moveMs` > 0 replaces the
  // searching levels' budgets as computer::LimitsForMoveTime shares it out; engines get the
  // time of `terms`. Nothing for an unknown level or an empty command.
  static std::optional<PlayerSpec> Parse(const std::string& text, int moveMs, const EngineTerms& terms);

  // The level's name; for an engine the `id name` it gave, or its program's file name until
  // it gave one.
  std::string Name() const;
  bool IsEngine() const { return engineName_ != nullptr; }
  std::unique_ptr<ArenaPlayer> Create() const { return factory_(); }

 private:
  std::string name_;
  Factory factory_;
  std::shared_ptr<SharedName> engineName_;
};

}  // namespace arena
