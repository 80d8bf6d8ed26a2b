// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// kb-engine answering a scripted controller, line by line, as a separate process.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "computer/evaluation_features.h"
#include "computer/levels.h"
#include "computer/search.h"
#include "protocol/engine_process.h"
#include "protocol/messages.h"

namespace {

using protocol::Clock;
using protocol::EngineProcess;

class KbEngine : public ::testing::Test {
 protected:
  void Start(std::vector<std::string> args) {
    args.insert(args.begin(), KB_ENGINE);
    engine_ = std::make_unique<EngineProcess>(args);
  }
  void Send(const std::string& line) { ASSERT_TRUE(engine_->Send(line)); }
  // The next line; a generous wait, as a finished test never uses it up.
  std::string Next() {
    std::string line;
    const auto status = engine_->ReadLine(line, Clock::now() + std::chrono::seconds(20));
    return status == EngineProcess::ReadStatus::Line ? line : "(no line)";
  }
  // The next line that is not `info`.
  std::string NextAnswer() {
    for (;;)
      if (const std::string line = Next(); line.rfind("info ", 0) != 0) return line;
  }
  std::unique_ptr<EngineProcess> engine_;
};

TEST_F(KbEngine, GreetsAnswersReadyAndQuits) {
  Start({"--level", "hard"});
  Send("kbp");
  EXPECT_EQ(Next(), "id name kb-engine hard");
  EXPECT_EQ(Next(), "id author The Kalmex Bubbles developers");
  EXPECT_EQ(Next(), "kbpok");
  Send("isready");
  EXPECT_EQ(Next(), "readyok");
  Send("quit");
  std::string line;
  EXPECT_EQ(engine_->ReadLine(line, Clock::now() + std::chrono::seconds(20)), EngineProcess::ReadStatus::Closed);
  engine_->Stop();
  EXPECT_EQ(engine_->HowItEnded(), "exited with status 0");
}

TEST_F(KbEngine, AnswersEveryGoWithALegalMoveOrNone) {
  Start({"--level", "expert"});
  Send("newgame");
  Send("position 5 3 b...g.....g...b g");
  Send("go movetime 30");
  const std::string answer = NextAnswer();
  const auto pos = protocol::ParsePosition(protocol::Words("5 3 b...g.....g...b g"));
  EXPECT_TRUE(protocol::ParseBestMove(*pos, protocol::Words(answer)).has_value()) << answer;
  // Green's one bubble has no empty cell within reach: no move.
  Send("position 5 3 gbbbbbbbbbbbbb. g");
  Send("go movetime 30");
  EXPECT_EQ(NextAnswer(), "bestmove none");
}

TEST_F(KbEngine, StaysResponsiveWhileThinking) {
  Start({});
  Send(protocol::PositionLine(rules::Position::Start(7, 7)));
  Send("go movetime 600000");  // ten minutes, unless stopped
  Send("isready");
  EXPECT_EQ(Next(), "readyok");  // before the move: the thinking goes on meanwhile
  Send("stop");
  const std::string answer = NextAnswer();
  EXPECT_EQ(answer.rfind("bestmove ", 0), 0u) << answer;
  EXPECT_NE(answer, "bestmove none");
  // A `go` is stopped by whatever command follows, so that its answer comes first; `quit` too.
  Send("go movetime 600000");
  Send("quit");
  EXPECT_EQ(NextAnswer().rfind("bestmove ", 0), 0u);
  std::string line;
  EXPECT_EQ(engine_->ReadLine(line, Clock::now() + std::chrono::seconds(20)), EngineProcess::ReadStatus::Closed);
}

TEST_F(KbEngine, ToldWrongCommandsItSaysSoInInfoLinesAndGoesOn) {
  Start({});
  for (const char* bad : {"hello", "position 5 3 b...g b", "go movetime soon"}) Send(bad);
  EXPECT_EQ(Next(), "info error unknown command: hello");
  EXPECT_EQ(Next(), "info error not a position: position 5 3 b...g b");
  EXPECT_EQ(Next(), "info error go wants movetime MS; thinking the level's own time");
  EXPECT_EQ(Next(), "info error no position to think about");
  EXPECT_EQ(Next(), "bestmove none");
  Send("isready");
  EXPECT_EQ(Next(), "readyok");
}

// Normal's coin draws start from --seed at every newgame: the same seed plays the same moves
// as the level itself with that seed, game after game.
TEST_F(KbEngine, NormalDrawsFromItsSeedAtEveryNewGame) {
  constexpr std::uint32_t kSeed = 77;
  Start({"--level", "normal", "--seed", std::to_string(kSeed)});
  for (int game = 0; game < 2; ++game) {
    Send("newgame");
    platform::RandomGenerator rng(kSeed);
    const std::atomic<bool> never{false};
    computer::SearchTables tables;
    rules::Position pos = rules::Position::Start(9, 6);
    int moves = 0;
    while (!pos.IsOver()) {
      Send(protocol::PositionLine(pos));
      Send("go movetime 10");
      const auto expected =
          computer::ChooseMove(computer::Level::Normal, pos, computer::DefaultLimits(computer::Level::Normal), never, rng, tables);
      ASSERT_EQ(NextAnswer(), protocol::BestMoveLine(pos, expected));
      pos.Play(*expected);
      ++moves;
    }
    EXPECT_GT(moves, 10);
  }
}

// --weights reach the searching levels: Hard's value at its depth is the one its search finds
// with those weights, which differs from today's; a list that is no weights is refused.
TEST_F(KbEngine, HardSearchesWithTheWeightsGiven) {
  rules::Position pos = rules::Position::Start(7, 7);
  for (int cell : {8, 12, 40, 36, 16}) pos.Play(rules::Move::Clone(cell));
  computer::SearchLimits limits = computer::LimitsForMoveTime(computer::Level::Hard, std::chrono::minutes(5));
  const auto valueWith = [&](const computer::EvalWeights& weights) {
    limits.weights = weights;
    const computer::SearchSettings s = computer::SearchSettingsFor(computer::Level::Hard, limits);
    computer::TranspositionTable table(s.tableBytes);
    const std::atomic<bool> never{false};
    return computer::SearchBestMove(pos, s, never, table).score;
  };
  const char* const weights = "100,10,20,30,-40,50,60,70,80";
  const int expected = valueWith(*computer::WeightsNamed(weights));
  ASSERT_NE(expected, valueWith(computer::EvalWeights{}));
  Start({"--level", "hard", "--weights", weights});
  Send("newgame");
  Send(protocol::PositionLine(pos));
  Send("go movetime 300000");
  const std::string info = Next();
  const std::string depthAndScore = " depth " + std::to_string(computer::kHardDepth) + " score " + std::to_string(expected) + " ";
  EXPECT_NE(info.find(depthAndScore), std::string::npos) << info << ", expected" << depthAndScore;
  EXPECT_EQ(NextAnswer().rfind("bestmove ", 0), 0u);

  for (const char* bad : {"100,35,x", "1,2,3,4,5,6,7,8,9,10"}) {
    Start({"--weights", bad});
    std::string line;
    EXPECT_EQ(engine_->ReadLine(line, Clock::now() + std::chrono::seconds(20)), EngineProcess::ReadStatus::Closed);
    engine_->Stop();
    EXPECT_EQ(engine_->HowItEnded(), "exited with status 2") << bad;
  }
}

}  // namespace
