// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Searches to a fixed depth from an empty table, pinned: the move, the value and the number
// of positions visited, found when moves of the same order were first put in one order, by
// their bytes. Any way of computing the same order and evaluation faster must find exactly the
// same, on boards that fit a 64-bit set (8 × 8 fills it) and on larger ones.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "computer/levels.h"
#include "computer/search.h"

namespace {

using rules::Move;
using rules::Position;

// A board with about `fill` cells in four holding a bubble of a random owner.
Position Scattered(int columns, int rows, unsigned fill, rules::Player toMove, std::uint32_t seed) {
  std::mt19937 rng(seed);
  Position p = Position::Empty(columns, rows, toMove);
  for (int cell = 0; cell < p.Shape().Cells(); ++cell)
    if (rng() % 4 < fill) p.Put(cell, rules::Player(rng() % 2));
  return p;
}

// A 7 × 7 game a few moves in: each side has cloned twice.
Position EarlyGame() {
  Position p = Position::Start(7, 7);
  for (const auto& [x, y] : {std::pair{1, 1}, {5, 1}, {5, 5}, {1, 5}}) p.Play(Move::Clone(p.Shape().CellAt(x, y)));
  return p;
}

struct Pinned {
  const char* name;
  Position position;
  int depth;
  Move best;
  int score;
  std::uint64_t nodes;
};

TEST(SearchResults, FixedDepthSearchesFindThePinnedMoveValueAndPositions) {
  const Pinned pinned[] = {
      {"7 x 7 a few moves in", EarlyGame(), 6, Move::Clone(14), 60, 69660},
      {"7 x 7 half full, Green", Scattered(7, 7, 2, rules::kGreen, 3), 5, Move::Jump(29, 42), 300, 345046},
      {"5 x 5 sparse", Scattered(5, 5, 1, rules::kBlue, 4), 7, Move::Jump(6, 13), -45, 26181},
      {"8 x 8 crowded", Scattered(8, 8, 3, rules::kBlue, 5), 4, Move::Jump(21, 11), 200, 31106},
      {"9 x 8 half full", Scattered(9, 8, 2, rules::kGreen, 6), 4, Move::Jump(25, 23), 265, 60080},
      {"13 x 9 crowded", Scattered(13, 9, 3, rules::kBlue, 7), 3, Move::Clone(43), 610, 31566},
      {"19 x 12 crowded, Green", Scattered(19, 12, 3, rules::kGreen, 8), 3, Move::Clone(199), 1200, 100009},
      {"19 x 12 sparse", Scattered(19, 12, 1, rules::kBlue, 9), 3, Move::Jump(53, 55), 555, 161191},
  };
  const std::atomic<bool> stop{false};
  computer::SearchSettings s;
  s.budget = std::chrono::hours(1);
  computer::TranspositionTable table(s.tableBytes);
  for (const Pinned& p : pinned) {
    s.maxDepth = p.depth;
    const computer::SearchResult r = computer::SearchBestMove(p.position, s, stop, table);
    SCOPED_TRACE(p.name);
    EXPECT_EQ(r.depth, p.depth);
    EXPECT_TRUE(r.best == p.best && r.score == p.score && r.nodes == p.nodes)
        << "found " << (r.best.jump ? "Move::Jump(" + std::to_string(r.best.from) + ", " : std::string("Move::Clone(")) << int(r.best.to)
        << "), " << r.score << ", " << r.nodes;
  }
}

// Hard as the game plays it, through the levels' call with its own settings (its depth,
// its table, every move searched), its time taken away: the move it answers, with the bubble
// named, its value and the positions it searched. Work on Expert's search and evaluation must
// leave these as they are; a change meant for Hard changes them on purpose.
TEST(SearchResults, HardsChoicesArePinned) {
  const struct {
    const char* name;
    Position position;
    Move move;  // as Hard answers it, the bubble that makes it named
    int score;
    std::uint64_t nodes;
  } pinned[] = {
      {"7 x 7 start", Position::Start(7, 7), Move::Clone(40, 48), 80, 2184},
      {"7 x 7 a few moves in", EarlyGame(), Move::Clone(16, 8), 55, 7957},
      {"7 x 7 half full, Green", Scattered(7, 7, 2, rules::kGreen, 3), Move::Clone(42, 35), 515, 29922},
      {"7 x 7 crowded", Scattered(7, 7, 3, rules::kBlue, 12), Move::Clone(38, 32), 615, 11738},
      {"5 x 5 sparse", Scattered(5, 5, 1, rules::kBlue, 4), Move::Clone(16, 15), 145, 1401},
      {"9 x 8 half full", Scattered(9, 8, 2, rules::kGreen, 6), Move::Jump(25, 23), 265, 60082},
      {"13 x 9 half full", Scattered(13, 9, 2, rules::kGreen, 13), Move::Clone(41, 28), 385, 158549},
      {"19 x 12 crowded", Scattered(19, 12, 3, rules::kBlue, 14), Move::Clone(163, 145), 660, 387565},
  };
  const std::atomic<bool> stop{false};
  computer::SearchTables tables;
  computer::SearchLimits limits = computer::DefaultLimits(computer::Level::Hard);
  EXPECT_EQ(limits.budget, std::chrono::milliseconds(200));
  limits.budget = std::chrono::hours(1);
  for (const auto& p : pinned) {
    SCOPED_TRACE(p.name);
    platform::RandomGenerator rng(1);
    computer::SearchResult r;
    const auto move = computer::ChooseMove(computer::Level::Hard, p.position, limits, stop, rng, tables, &r);
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(r.depth, computer::kHardDepth);
    EXPECT_TRUE(move->from == p.move.from && move->to == p.move.to && move->jump == p.move.jump && r.score == p.score &&
                r.nodes == p.nodes)
        << "found "
        << (move->jump ? "Move::Jump(" + std::to_string(move->from) + ", " + std::to_string(move->to)
                       : "Move::Clone(" + std::to_string(move->to) + ", " + std::to_string(move->from))
        << "), " << r.score << ", " << r.nodes;
  }
}

// Whole games of Hard, as the game plays it but with its time taken away, against itself and
// against Normal with a seeded generator: the end and every move, folded into one number.
// With the pinned searches above this holds Hard as it was while Expert changes.
struct GameEnd {
  int blue = 0, green = 0, moves = 0;
  std::uint64_t movesHash = 0xcbf29ce484222325ULL;  // FNV-1a over each move's three bytes
  bool operator==(const GameEnd&) const = default;
};

GameEnd PlayedOut(int columns, int rows, computer::Level blue, computer::Level green, std::uint32_t seed) {
  const std::atomic<bool> stop{false};
  computer::SearchTables tables;
  computer::SearchLimits limits = computer::DefaultLimits(computer::Level::Hard);
  limits.budget = std::chrono::hours(1);
  platform::RandomGenerator rng(seed);
  Position p = Position::Start(columns, rows);
  GameEnd end;
  while (!p.IsOver() && end.moves < 4 * columns * rows) {
    const computer::Level level = p.ToMove() == rules::kBlue ? blue : green;
    const auto move = computer::ChooseMove(level, p, limits, stop, rng, tables);
    if (!move) break;
    for (const std::uint8_t byte : {move->from, move->to, std::uint8_t(move->jump)})
      end.movesHash = (end.movesHash ^ byte) * 0x100000001b3ULL;
    p.Play(*move);
    ++end.moves;
  }
  end.blue = p.Count(rules::kBlue);
  end.green = p.Count(rules::kGreen);
  return end;
}

TEST(SearchResults, HardsGamesArePinned) {
  using computer::Level;
  const struct {
    int columns, rows;
    Level blue, green;
    std::uint32_t seed;
    GameEnd end;
  } pinned[] = {
      {7, 7, Level::Hard, Level::Hard, 1, {15, 34, 88, 0x99d88f1c59588aa5ULL}},
      {6, 6, Level::Hard, Level::Hard, 1, {18, 18, 67, 0x9bf582ce982f1228ULL}},
      {7, 7, Level::Normal, Level::Hard, 2, {15, 34, 63, 0xc04d498b557f0660ULL}},
      {9, 8, Level::Normal, Level::Hard, 4, {17, 55, 101, 0x924d294d3593aac6ULL}},
  };
  for (const auto& game : pinned) {
    const GameEnd end = PlayedOut(game.columns, game.rows, game.blue, game.green, game.seed);
    EXPECT_TRUE(end == game.end) << game.columns << " x " << game.rows << ": found {" << end.blue << ", " << end.green
                                 << ", " << end.moves << ", 0x" << std::hex << end.movesHash << "ULL}";
  }
}

}  // namespace
