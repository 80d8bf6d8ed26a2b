// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena/arena_player.h"

#include <condition_variable>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "arena/think_times.h"
#include "computer/monte_carlo.h"
#include "computer/thinker.h"
#include "protocol/engine_client.h"

namespace arena {

namespace {

// A level thinking on a thinker of its own, kept for all the games of its match thread, which
// waits for each answer: an arena game is never cut short.
class LevelPlayer : public ArenaPlayer {
 public:
  LevelPlayer(computer::Level level, computer::SearchLimits limits)
      : level_(level), limits_(limits), thinker_([this](const computer::Thinker::Answer& a) { Answered(a); }) {}
  void NewGame(std::uint32_t seed) override { rng_.SetSeed(seed); }
  Choice Choose(const rules::Position& pos) override {
    std::unique_lock<std::mutex> guard(lock_);
    answer_.reset();
    thinker_.Ask(0, {level_, pos, limits_, rng_});
    answered_.wait(guard, [this] { return answer_.has_value(); });
    rng_ = answer_->rng;
    if (!answer_->move) throw std::logic_error("a level found no move in a position that has one");
    return {*answer_->move, answerCpuMs_};
  }

 private:
  // On the thinker's thread, which does nothing but think between answers: the processor
  // time it took since the last answer is this one's.
  void Answered(const computer::Thinker::Answer& a) {
    const double cpu = ThreadCpuMs();
    const std::lock_guard<std::mutex> guard(lock_);
    answerCpuMs_ = cpu - cpuBefore_;
    cpuBefore_ = cpu;
    answer_ = a;
    answered_.notify_all();
  }

  computer::Level level_;
  computer::SearchLimits limits_;
  platform::RandomGenerator rng_;
  std::mutex lock_;  // guards the three below
  std::condition_variable answered_;
  std::optional<computer::Thinker::Answer> answer_;
  double answerCpuMs_ = 0;
  double cpuBefore_ = 0;  // the thinker's thread's alone
  computer::Thinker thinker_;  // last: its thread calls back into the members above
};

// The Monte Carlo tree search, thinking on the match's thread: by the clock, or a fixed
// number of rounds a move, which plays the same game again from the same seed.
class MonteCarloPlayer : public ArenaPlayer {
 public:
  MonteCarloPlayer(std::chrono::milliseconds budget, std::optional<std::uint64_t> rounds) {
    settings_.budget = rounds ? std::chrono::hours(1) : budget;
    if (rounds) settings_.maxRounds = *rounds;
  }
  void NewGame(std::uint32_t seed) override { rng_.SetSeed(seed); }
  Choice Choose(const rules::Position& pos) override {
    const double cpuStart = ThreadCpuMs();
    settings_.startedAt = std::chrono::steady_clock::now();
    settings_.seed = std::uint32_t(rng_.Random(0x7FFFFFFF));
    const std::atomic<bool> stop{false};
    const computer::MonteCarloResult r = computer::MonteCarloBestMove(pos, settings_, stop, tree_);
    if (!r.hasMove) throw std::logic_error("the Monte Carlo player found no move in a position that has one");
    return {rules::WithSource(pos, r.best), ThreadCpuMs() - cpuStart};
  }

 private:
  computer::MonteCarloSettings settings_;
  platform::RandomGenerator rng_;
  computer::MonteCarloTree tree_;
};

// "mcts" by the clock, "mcts:N" with N rounds a move; nothing for anything else.
std::optional<PlayerSpec> MonteCarloSide(const std::string& text, int moveMs) {
  constexpr std::string_view kName = "mcts";
  if (text.rfind(kName, 0) != 0) return std::nullopt;
  std::optional<std::uint64_t> rounds;
  if (text.size() > kName.size()) {
    if (text[kName.size()] != ':' || text.size() == kName.size() + 1 || text.size() > kName.size() + 10)
      return std::nullopt;
    std::uint64_t n = 0;
    for (char c : text.substr(kName.size() + 1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + std::uint64_t(c - '0');
    }
    if (n == 0) return std::nullopt;
    rounds = n;
  }
  const std::chrono::milliseconds budget(moveMs > 0 ? moveMs : 1000);
  return PlayerSpec(text, [budget, rounds] { return std::make_unique<MonteCarloPlayer>(budget, rounds); });
}

// One engine process, kept from game to game, started afresh after it failed.
class EnginePlayer : public ArenaPlayer {
 public:
  EnginePlayer(std::vector<std::string> argv, EngineTerms terms, std::shared_ptr<PlayerSpec::SharedName> name)
      : argv_(std::move(argv)), terms_(std::move(terms)), name_(std::move(name)) {}

  void NewGame(std::uint32_t) override {
    DroppedOnFailure([this] {
      if (!client_) Start();
      client_->NewGame();
    });
  }
  Choice Choose(const rules::Position& pos) override {
    // The engine thinks in its own process; this thread's time is the controller's.
    const double cpuStart = ThreadCpuMs();
    const rules::Move move = DroppedOnFailure([&] { return *client_->Go(pos, terms_.moveMs); });
    return {move, ThreadCpuMs() - cpuStart};
  }

 private:
  // Runs a step of the conversation; an engine that fails in it is let go.
  template <typename Step>
  std::invoke_result_t<Step> DroppedOnFailure(Step step) {
    try {
      return step();
    } catch (const protocol::EngineFailure&) {
      client_.reset();
      throw;
    }
  }
  void Start() {
    protocol::ClientSettings settings;
    settings.margin = std::chrono::milliseconds(terms_.marginMs);
    if (terms_.log) {
      settings.log = [this](char direction, std::string_view line) { terms_.log(pid_, direction, line); };
    }
    client_ = std::make_unique<protocol::EngineClient>(argv_, settings);
    pid_ = client_->Pid();
    client_->Greet();
    const std::lock_guard<std::mutex> guard(name_->lock);
    name_->name = client_->Name();
  }

  std::vector<std::string> argv_;
  EngineTerms terms_;
  std::shared_ptr<PlayerSpec::SharedName> name_;
  std::unique_ptr<protocol::EngineClient> client_;
  int pid_ = 0;
};

constexpr std::string_view kEnginePrefix = "engine:";

std::optional<PlayerSpec> EngineSide(std::string_view command, const EngineTerms& terms) {
  std::vector<std::string> argv = protocol::SplitCommand(command);
  if (argv.empty()) return std::nullopt;
  auto name = std::make_shared<PlayerSpec::SharedName>();
  name->name = protocol::ProgramFileName(argv);
  return PlayerSpec(
      name->name, [argv, terms, name] { return std::make_unique<EnginePlayer>(argv, terms, name); }, name);
}

}  // namespace

std::optional<PlayerSpec> PlayerSpec::Parse(const std::string& text, int moveMs, const EngineTerms& terms) {
  if (text.rfind(kEnginePrefix, 0) == 0) return EngineSide(std::string_view(text).substr(kEnginePrefix.size()), terms);
  if (auto monteCarlo = MonteCarloSide(text, moveMs)) return monteCarlo;
  const auto level = computer::LevelNamed(text);
  if (!level) return std::nullopt;
  const computer::SearchLimits limits = moveMs > 0 ? computer::LimitsForMoveTime(*level, std::chrono::milliseconds(moveMs))
                                                 : computer::DefaultLimits(*level);
  return PlayerSpec(text, [level = *level, limits] { return std::make_unique<LevelPlayer>(level, limits); });
}

std::string PlayerSpec::Name() const {
  if (!engineName_) return name_;
  const std::lock_guard<std::mutex> guard(engineName_->lock);
  return engineName_->name;
}

}  // namespace arena
