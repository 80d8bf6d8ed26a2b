// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena/match.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "arena/game_records.h"
#include "computer/evaluation.h"
#include "protocol/engine_client.h"

namespace arena {

// Four moves a cell: a 7x7 board allows 196 moves, the opening's among them.
int MoveLimit(int columns, int rows) { return 4 * columns * rows; }

namespace {

// kOpeningMoves random moves from the start (fewer if the game ends).
rules::Position RandomMoves(int columns, int rows, std::mt19937_64& rng) {
  rules::Position pos = rules::Position::Start(columns, rows);
  for (int i = 0; i < kOpeningMoves && !pos.IsOver(); ++i) {
    const std::vector<rules::Move> moves = rules::LegalMoves(pos);
    // Each legal move is equally likely.
    pos.Play(moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)]);
  }
  return pos;
}

// Neither side ahead, and the side to move cannot turn a bubble at once: random moves often
// leave one side lost before the game begins, which decides both games of the opening.
bool Balanced(const rules::Position& pos) {
  return pos.Count(rules::kBlue) == pos.Count(rules::kGreen) && computer::BestGain(pos) <= 1;
}

}  // namespace

rules::Position Opening(int columns, int rows, std::uint32_t seed, int index) {
  // The seed fills the high 32 bits and the index is scrambled by a 64-bit multiply. Each opening
  // depends only on the pair, not on which thread asks for it or when.
  std::mt19937_64 rng((std::uint64_t(seed) << 32) ^ std::uint64_t(index) * 0x9E3779B97F4A7C15ULL);
  rules::Position pos = RandomMoves(columns, rows, rng);
  // The first draw counts as try 1. If no try is balanced, the last draw is kept as it is.
  for (int tries = 1; tries < kOpeningTries && !Balanced(pos); ++tries) pos = RandomMoves(columns, rows, rng);
  return pos;
}

namespace {

struct GameRecord {
  rules::Outcome outcome = rules::Outcome::Draw;
  int blue = 0, green = 0, moves = 0;
  bool adjudicated = false;
  std::optional<rules::Player> forfeit;  // the side whose engine failed
  std::string forfeitReason;
  ThinkTimes blueThink, greenThink;
  // PlayGame overwrites this; the 3x3 start only gives the field a value.
  rules::Position start = rules::Position::Start(3, 3);  // the opening
  std::vector<rules::Move> played;                       // the moves after it
};

struct Side {
  ArenaPlayer& player;
  std::uint32_t seed;
};

void PlayMoves(rules::Position& pos, Side blue, Side green, int moveLimit, GameRecord& r) {
  using Clock = std::chrono::steady_clock;
  for (; !pos.IsOver() && r.moves < moveLimit; ++r.moves) {
    const bool blueMoves = pos.ToMove() == rules::kBlue;
    const Clock::time_point start = Clock::now();
    const ArenaPlayer::Choice choice = (blueMoves ? blue : green).player.Choose(pos);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    (blueMoves ? r.blueThink : r.greenThink).Add(ms, choice.cpuMs);
    pos.Play(choice.move);
    r.played.push_back(choice.move);
  }
}

GameRecord PlayGame(rules::Position pos, Side blue, Side green, int moveLimit) {
  GameRecord r;
  // Counting starts after the opening's moves, so the move limit includes them even when the
  // opening ended sooner.
  r.moves = kOpeningMoves;
  r.start = pos;
  // The side being greeted for the game; then the side to move is the one asked.
  std::optional<rules::Player> greeted = rules::kBlue;
  try {
    blue.player.NewGame(blue.seed);
    greeted = rules::kGreen;
    green.player.NewGame(green.seed);
    greeted.reset();
    PlayMoves(pos, blue, green, moveLimit, r);
    // If the loop stopped with the game still open, the limit ended it, and Result decides by the
    // counts reached.
    r.adjudicated = !pos.IsOver();
    r.outcome = pos.Result();
  } catch (const protocol::EngineFailure& e) {
    const rules::Player side = greeted.value_or(pos.ToMove());
    r.forfeit = side;
    r.forfeitReason = e.what();
    r.outcome = side == rules::kBlue ? rules::Outcome::GreenWins : rules::Outcome::BlueWins;
  }
  // The counts are read even after a forfeit, from the position where play stopped.
  r.blue = pos.Count(rules::kBlue);
  r.green = pos.Count(rules::kGreen);
  return r;
}

struct Players {
  std::unique_ptr<ArenaPlayer> a, b;
};

// Game 2i plays opening i with A as Blue, game 2i + 1 with A as Green.
GameRecord PlayMatchGame(const MatchSettings& s, Players& players, int game) {
  const bool aBlue = game % 2 == 0;
  // Each game gets its own seed, and B's is XORed so the two sides never draw alike. levelSeed,
  // when set, replaces both.
  const std::uint32_t gameSeed = s.seed * 7919u + std::uint32_t(game);
  const Side a{*players.a, s.levelSeed.value_or(gameSeed)}, b{*players.b, s.levelSeed.value_or(gameSeed ^ 0x5bd1e995u)};
  // Games 2i and 2i + 1 share opening i, so each opening is played once with A on each colour.
  return PlayGame(Opening(s.columns, s.rows, s.seed, game / 2), aBlue ? a : b, aBlue ? b : a,
                  MoveLimit(s.columns, s.rows));
}

void Book(MatchResult& result, const GameRecord& r, bool aBlue) {
  if (r.outcome == rules::Outcome::Draw) ++result.draws;
  else if (r.outcome == (aBlue ? rules::Outcome::BlueWins : rules::Outcome::GreenWins)) ++result.wins;
  else ++result.losses;
  if (r.adjudicated) ++result.adjudicated;
  // A Blue forfeit is A's exactly when A played Blue.
  if (r.forfeit) ++((*r.forfeit == rules::kBlue) == aBlue ? result.forfeitsA : result.forfeitsB);
  // Think times are filed by colour during a game and moved to A and B here.
  result.a.Merge(aBlue ? r.blueThink : r.greenThink);
  result.b.Merge(aBlue ? r.greenThink : r.blueThink);
}

void Tell(std::ostream& progress, const MatchSettings& s, const MatchResult& result, const GameRecord& r, int game,
          int finished) {
  // finished counts completed games in the order they end, which with several threads need not
  // follow `game`.
  const bool aBlue = game % 2 == 0;
  const std::string head = "game " + std::to_string(finished) + "/" + std::to_string(s.games) + " (opening " +
                           std::to_string(game / 2) + ", " + s.a.Name() + " as " + (aBlue ? "Blue" : "Green") + ")";
  if (r.forfeit) {
    const bool blue = *r.forfeit == rules::kBlue;
    progress << head << ": " << (blue == aBlue ? s.a : s.b).Name() << ", playing " << (blue ? "Blue" : "Green")
             << ", forfeits: " << r.forfeitReason << std::endl;
  }
  progress << head << ": Blue " << r.blue << ", Green " << r.green << " after " << r.moves << " moves"
           << (r.adjudicated ? " (move limit)" : "") << (r.forfeit ? " (forfeit)" : "") << "; " << s.a.Name() << " +"
           << result.wins << " =" << result.draws << " -" << result.losses << std::endl;
}

}  // namespace

MatchResult RunMatch(const MatchSettings& s, std::ostream& progress) {
  MatchResult result;
  std::mutex lock;  // guards everything below that the threads share
  std::atomic<int> next{0};
  int finished = 0;
  std::string failure;  // the first error of any game
  const auto work = [&] {
    try {
      Players players{s.a.Create(), s.b.Create()};
      // The atomic increment hands each game index to exactly one thread. A thread keeps its two
      // players for all the games it takes.
      for (int game = next++; game < s.games; game = next++) {
        const GameRecord r = PlayMatchGame(s, players, game);
        // Each game has its own file, so the record is written outside the lock.
        if (!s.recordsFolder.empty()) WriteGameRecord(s, game, r.start, r.played, r.outcome);
        const std::lock_guard<std::mutex> guard(lock);
        Book(result, r, game % 2 == 0);
        Tell(progress, s, result, r, game, ++finished);
      }
    } catch (const std::exception& e) {
      const std::lock_guard<std::mutex> guard(lock);
      if (failure.empty()) failure = e.what();
      // After the first failure no thread takes a new game, and only the first message is kept.
      next = s.games;
    }
  };
  std::vector<std::thread> threads;
  // No more threads than games, and at least one.
  for (int j = 0; j < std::max(1, std::min(s.jobs, s.games)); ++j) threads.emplace_back(work);
  for (std::thread& t : threads) t.join();
  // The failure is rethrown only after every thread has been joined.
  if (!failure.empty()) throw std::runtime_error(failure);
  return result;
}

}  // namespace arena
