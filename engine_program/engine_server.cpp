// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine_program/engine_server.h"

#include <chrono>

#include "computer/search.h"
#include "protocol/messages.h"

namespace engine_program {

EngineServer::EngineServer(ServerOptions options, std::ostream& out)
    : options_(options),
      out_(out),
      rng_(options.seed),
      thinker_([this](const computer::Thinker::Answer& answer) { Answered(answer); }) {}

EngineServer::~EngineServer() { thinker_.Finish(); }

void EngineServer::Write(const std::string& line) {
  const std::lock_guard<std::mutex> guard(outLock_);
  out_ << line << '\n' << std::flush;
}

bool EngineServer::Handle(std::string_view line) {
  // The controller's clock runs from its writing of `go`: the budget counts from its reading.
  const auto received = std::chrono::steady_clock::now();
  const std::vector<std::string_view> words = protocol::Words(line);
  if (words.empty()) return true;
  const std::string_view command = words[0];
  // Answered while thinking goes on: all commands before it have been carried out.
  if (command == "isready") {
    Write("readyok");
    return true;
  }
  // Every other command ends the thinking first, so each `go` has its `bestmove` before
  // anything that follows.
  thinker_.Finish();
  if (command == "quit") return false;
  if (command == "kbp") {
    Write("id name kb-engine " + std::string(computer::LevelName(options_.level)));
    Write("id author The Kalmex Bubbles developers");
    Write("kbpok");
  } else if (command == "newgame") {
    rng_.SetSeed(options_.seed);
    position_.reset();
  } else if (command == "position") {
    position_ = protocol::ParsePosition({words.begin() + 1, words.end()});
    if (!position_) Error("not a position: " + std::string(line));
  } else if (command == "go") {
    Go(words, received);
  } else if (command != "stop") {
    Error("unknown command: " + std::string(line));
  }
  return true;
}

void EngineServer::Go(const std::vector<std::string_view>& words, std::chrono::steady_clock::time_point received) {
  computer::SearchLimits limits = computer::DefaultLimits(options_.level);
  const bool timed = words.size() == 3 && words[1] == "movetime";
  const auto ms = timed ? protocol::ParseNumber(words[2], 1, 86'400'000) : std::nullopt;
  if (ms) limits = computer::LimitsForMoveTime(options_.level, std::chrono::milliseconds(*ms));
  else Error("go wants movetime MS; thinking the level's own time");
  if (!position_) {
    Error("no position to think about");
    Write("bestmove none");
    return;
  }
  limits.startedAt = received;
  limits.weights = options_.weights;
  // One question at a time: the ticket is not needed to tell answers apart.
  thinker_.Ask(0, {options_.level, *position_, limits, rng_});
}

void EngineServer::Answered(const computer::Thinker::Answer& answer) {
  rng_ = answer.rng;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(answer.time);
  std::string info = "info time " + std::to_string(ms.count());
  const computer::SearchResult& searched = answer.searched;
  if (searched.depth > 0)
    info += " depth " + std::to_string(searched.depth) + " score " + std::to_string(searched.score) + " nodes " +
            std::to_string(searched.nodes);
  Write(info);
  Write(protocol::BestMoveLine(*position_, answer.move));
}

}  // namespace engine_program
