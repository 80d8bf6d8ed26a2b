// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The arena's parts: the command line, the result line and its Elo figures, the openings,
// and a short match.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "arena/elo.h"
#include "arena/match.h"
#include "arena/options.h"
#include "computer/evaluation.h"
#include "record/record_file.h"

namespace {

// Puts the program's name in front as argv[0], so each case lists only its options.
std::variant<arena::MatchSettings, std::string> Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "kb-arena");
  return arena::ParseArguments(int(args.size()), args.data());
}

TEST(Arena, ReadsACommandLineWithDefaultsForWhatIsLeftOut) {
  const auto full = Parse({"--a", "hard", "--b", "normal", "--games", "10", "--size", "19x12", "--seed", "42",
                           "--move-ms", "50", "--jobs", "3"});
  ASSERT_TRUE(std::holds_alternative<arena::MatchSettings>(full)) << std::get<std::string>(full);
  const auto& s = std::get<arena::MatchSettings>(full);
  EXPECT_EQ(s.a.Name(), "hard");
  EXPECT_EQ(s.b.Name(), "normal");
  EXPECT_EQ(s.games, 10);
  EXPECT_EQ(s.columns, 19);
  EXPECT_EQ(s.rows, 12);
  EXPECT_EQ(s.seed, 42u);
  EXPECT_EQ(s.jobs, 3);
  EXPECT_EQ(s.moveMs, 50);

  // Only the two levels, given in either order: every other setting takes its default.
  const auto least = Parse({"--b", "easy", "--a", "expert"});
  ASSERT_TRUE(std::holds_alternative<arena::MatchSettings>(least));
  const auto& d = std::get<arena::MatchSettings>(least);
  EXPECT_EQ(d.games, 200);
  EXPECT_EQ(d.columns, 7);
  EXPECT_EQ(d.rows, 7);
  EXPECT_EQ(d.seed, 1u);
  EXPECT_GE(d.jobs, 1);
  EXPECT_EQ(d.moveMs, 0);
  EXPECT_FALSE(d.levelSeed.has_value());
  EXPECT_FALSE(d.a.IsEngine());

  // An engine is named by its program's file name until it gives its own name.
  const auto engines = Parse({"--a", "engine:/opt/engines/bubbler --fast  --deep", "--b", "expert", "--margin-ms", "0",
                              "--level-seed", "4294967295"});
  // A --margin-ms of 0 is taken, unlike a --move-ms of 0 among the refusals below.
  ASSERT_TRUE(std::holds_alternative<arena::MatchSettings>(engines)) << std::get<std::string>(engines);
  const auto& e = std::get<arena::MatchSettings>(engines);
  EXPECT_TRUE(e.a.IsEngine());
  // The name is the last part of the program's path, the options after it left out.
  EXPECT_EQ(e.a.Name(), "bubbler");
  // 4294967295, the largest unsigned 32-bit value, is taken whole as the level seed.
  EXPECT_EQ(e.levelSeed, 4294967295u);
}

// Each case names a fragment that the refusal's message must contain, so a case fails when its
// line is taken or refused for another reason.
TEST(Arena, RefusesAWrongCommandLineAndSaysWhy) {
  const struct {
    std::vector<const char*> args;
    const char* said;
  } cases[] = {
      {{"--a", "hard"}, "both --a and --b"},
      {{"--a", "hard", "--b", "grandmaster"}, "unknown level 'grandmaster'"},
      {{"--a", "mcts:0", "--b", "normal"}, "unknown level 'mcts:0'"},
      {{"--a", "mcts:", "--b", "normal"}, "unknown level 'mcts:'"},
      {{"--a", "mcts:12x", "--b", "normal"}, "unknown level 'mcts:12x'"},
      {{"--a", "mctsx", "--b", "normal"}, "unknown level 'mctsx'"},
      {{"--a", "hard", "--b", "normal", "--games", "7"}, "even number"},
      {{"--a", "hard", "--b", "normal", "--games", "0"}, "even number"},
      {{"--a", "hard", "--b", "normal", "--games", "ten"}, "even number"},
      {{"--a", "hard", "--b", "normal", "--size", "20x7"}, "3 to 19 columns"},
      {{"--a", "hard", "--b", "normal", "--size", "7x2"}, "3 to 12 rows"},
      {{"--a", "hard", "--b", "normal", "--size", "7"}, "CxR"},
      {{"--a", "hard", "--b", "normal", "--seed", "-1"}, "--seed"},
      {{"--a", "hard", "--b", "normal", "--move-ms", "0"}, "--move-ms"},
      {{"--a", "hard", "--b", "normal", "--jobs", "0"}, "--jobs"},
      {{"--a", "hard", "--b", "normal", "--jobs"}, "needs a value"},
      {{"--a", "hard", "--b", "normal", "--a", "easy"}, "given twice"},
      {{"--a", "hard", "--b", "normal", "--fast", "1"}, "unknown option '--fast'"},
      {{"--a", "engine:  ", "--b", "normal"}, "--a: 'engine:' wants the engine's command"},
      {{"--a", "hard", "--b", "normal", "--margin-ms", "-1"}, "--margin-ms"},
      {{"--a", "hard", "--b", "normal", "--level-seed", "x"}, "--level-seed"},
      {{"--a", "hard", "--b", "normal", "--engine-log", "/nonexistent/folder/log"},
       "cannot write '/nonexistent/folder/log'"},
      {{"--a", "hard", "--b", "normal", "--records", "/proc/no-folder-here"}, "--records: cannot make the folder"},
  };
  for (const auto& c : cases) {
    const auto r = Parse(c.args);
    // The fragment is printed to tell which case was taken; below, the whole message is printed
    // when it lacks the fragment.
    ASSERT_TRUE(std::holds_alternative<std::string>(r)) << c.said;
    EXPECT_NE(std::get<std::string>(r).find(c.said), std::string::npos) << std::get<std::string>(r);
  }
}

TEST(Arena, TheResultLineGivesTheScoreAndTheEloWithItsInterval) {
  // 150 wins in 200 games is 75 %, and 191 is 400 · log10(0.75 / 0.25) = 190.8 rounded.
  EXPECT_EQ(arena::ResultLine("hard", "normal", 150, 0, 50),
            "hard vs normal: 150 wins, 0 draws, 50 losses, score 75.0 %, Elo 191 +/- 56");
  // A draw counts half: 3 + 4 / 2 = 5 of 10 games, an even score and Elo 0.
  EXPECT_EQ(arena::ResultLine("easy", "easy", 3, 4, 3), "easy vs easy: 3 wins, 4 draws, 3 losses, score 50.0 %, Elo 0 +/- 182");
  // An interval reaching past 0 % or 100 % ends half a game short of it too.
  EXPECT_EQ(arena::ResultLine("a", "b", 1, 1, 1), "a vs b: 1 wins, 1 draws, 1 losses, score 50.0 %, Elo 0 +/- 280");
  // Every game won or every game lost: taken as half a game short, the figures stay finite.
  EXPECT_EQ(arena::ResultLine("expert", "easy", 10, 0, 0),
            "expert vs easy: 10 wins, 0 draws, 0 losses, score 100.0 %, Elo 512 +/- 127");
  // The mirror of the line above: the same interval, the Elo negated.
  EXPECT_EQ(arena::ResultLine("easy", "expert", 0, 0, 10),
            "easy vs expert: 0 wins, 0 draws, 10 losses, score 0.0 %, Elo -512 +/- 127");
  const arena::EloEstimate e = arena::Estimate(2, 1, 0);
  // 2 wins and a draw in 3 games is 2.5 of 3.
  EXPECT_NEAR(e.score, 2.5 / 3, 1e-12);
}

TEST(Arena, ThinkTimesGiveTheMeanAndTheShareOfMovesWithinATime) {
  arena::ThinkTimes t;
  // With no moves added the maximum is 0.
  EXPECT_EQ(t.MaxMs(), 0.0);
  // Added from 100 ms down to 1 ms, each with half its time as the second figure, which MaxCpuMs
  // gives back as 100 / 2 = 50.
  for (int ms = 100; ms >= 1; --ms) t.Add(ms, ms / 2.0);
  arena::ThinkTimes more;
  more.Add(1000, 3);
  // Merge brings in one more move of 1000 ms: 101 moves, 5050 + 1000 ms in all.
  t.Merge(more);
  EXPECT_EQ(t.Moves(), 101);
  EXPECT_NEAR(t.MeanMs(), (5050 + 1000) / 101.0, 1e-9);
  // Sorted, the times are 1 … 100 and then 1000, so 51 is the middle one, and the 99 % point is
  // 100, below the one 1000 ms move.
  EXPECT_EQ(t.PercentileMs(0.5), 51);
  EXPECT_EQ(t.PercentileMs(0.99), 100);
  EXPECT_EQ(t.MaxMs(), 1000);
  EXPECT_EQ(t.MaxCpuMs(), 50);
  // Only times strictly above the limit count: 100 is not over 100, while over 99.5 come 100 and
  // 1000.
  EXPECT_EQ(t.MovesOver(100), 1);
  EXPECT_EQ(t.MovesOver(99.5), 2);
  EXPECT_EQ(t.MovesOver(0), 101);
}

TEST(Arena, OpeningsAreEvenAndFollowFromTheSeedAndTheirNumberAlone) {
  EXPECT_EQ(arena::Opening(7, 7, 1, 3), arena::Opening(7, 7, 1, 3));
  int differ = 0;
  for (int i = 0; i < 20; ++i) {
    const rules::Position p = arena::Opening(7, 7, 1, i);
    EXPECT_EQ(p.ToMove(), rules::kBlue);  // four moves made
    EXPECT_FALSE(p == rules::Position::Start(7, 7));
    // Even, and quiet: no bubble can be turned at once.
    EXPECT_EQ(p.Count(rules::kBlue), p.Count(rules::kGreen));
    EXPECT_LE(computer::BestGain(p), 1);
    // Seeds 1 and 2 should give different openings for most numbers; a few may coincide, so more
    // than 15 of 20 is asked.
    if (!(p == arena::Opening(7, 7, 2, i))) ++differ;
  }
  EXPECT_GT(differ, 15);
}

TEST(Arena, AMatchPlaysEveryGameAndBooksItForBothSides) {
  // 8 games on a 5 × 4 board shared among 3 jobs.
  const auto parsed = Parse({"--a", "normal", "--b", "easy", "--games", "8", "--size", "5x4", "--jobs", "3"});
  ASSERT_TRUE(std::holds_alternative<arena::MatchSettings>(parsed));
  std::ostringstream progress;
  const arena::MatchResult r = arena::RunMatch(std::get<arena::MatchSettings>(parsed), progress);
  // Every game is booked once, as a win, a draw or a loss for A.
  EXPECT_EQ(r.wins + r.draws + r.losses, 8);
  // Both levels made moves, so both sides' think times were gathered.
  EXPECT_GT(r.a.Moves(), 0);
  EXPECT_GT(r.b.Moves(), 0);
  // One progress line per game, each opening with A once as Blue and once as Green.
  for (int opening = 0; opening < 4; ++opening)
    for (const char* colour : {"Blue", "Green"})
      EXPECT_NE(progress.str().find("(opening " + std::to_string(opening) + ", normal as " + colour + ")"), std::string::npos);
}

// The Monte Carlo player given rounds rather than time, from the same seed on both sides, is
// one player: each opening's two games are the same game with the colours exchanged, so
// the score is exactly even. By the clock it plays too.
TEST(Arena, TheMonteCarloPlayerPlaysByRoundsTheSameGameFromTheSameSeed) {
  // By rounds (mcts:60) the two sides play one game with the colours exchanged; by the clock (mcts
  // with --move-ms 5) only the game count and A's moves are checked.
  for (const char* a : {"mcts:60", "mcts"}) {
    const auto parsed =
        Parse({"--a", a, "--b", "mcts:60", "--games", "4", "--size", "5x4", "--jobs", "1", "--level-seed", "3", "--move-ms", "5"});
    ASSERT_TRUE(std::holds_alternative<arena::MatchSettings>(parsed)) << std::get<std::string>(parsed);
    std::ostringstream progress;
    const arena::MatchResult r = arena::RunMatch(std::get<arena::MatchSettings>(parsed), progress);
    EXPECT_EQ(r.wins + r.draws + r.losses, 4) << a;
    EXPECT_GT(r.a.Moves(), 0) << a;
    if (std::string(a) == "mcts:60") {
      // Twice the wins plus the draws equals the number of games exactly when A scores half: 2 of
      // 4 points.
      EXPECT_EQ(2 * r.wins + r.draws, 4) << progress.str();
    }
  }
}

TEST(Arena, WritesEveryGameAsARecordThatReadsBackToItsResult) {
  // A folder two levels below a removed one, so --records must make the missing folders and no
  // file of an earlier run is left.
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "arena-records" / "new";
  std::filesystem::remove_all(folder.parent_path());
  const auto parsed = Parse({"--a", "normal", "--b", "easy", "--games", "4", "--size", "5x4", "--jobs", "2",
                             "--records", folder.c_str()});
  ASSERT_TRUE(std::holds_alternative<arena::MatchSettings>(parsed)) << std::get<std::string>(parsed);
  std::ostringstream progress;
  const arena::MatchResult r = arena::RunMatch(std::get<arena::MatchSettings>(parsed), progress);
  int aWins = 0, draws = 0, aLosses = 0;
  for (int game = 0; game < 4; ++game) {
    // Games are numbered from 1 in four digits: game-0001.kbrec to game-0004.kbrec.
    const std::filesystem::path file = folder / ("game-000" + std::to_string(game + 1) + ".kbrec");
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto read = record::ParseRecord(text);
    ASSERT_TRUE(std::holds_alternative<record::GameRecord>(read)) << record::Describe(std::get<record::Refusal>(read));
    const record::GameRecord& g = std::get<record::GameRecord>(read);
    // A plays Blue in even games and Green in odd ones, and games 2k and 2k + 1 share opening k.
    const bool aBlue = game % 2 == 0;
    // The record names the levels capitalised, unlike the command line.
    EXPECT_EQ(g.players[rules::kBlue], aBlue ? "Normal" : "Easy");
    EXPECT_EQ(g.players[rules::kGreen], aBlue ? "Easy" : "Normal");
    // Opening seed 1 is the default, as no --seed is given.
    EXPECT_EQ(g.start, arena::Opening(5, 4, 1, game / 2)) << "the opening";
    EXPECT_GT(g.moves.size(), 0u);
    // Every record must end with a result.
    ASSERT_TRUE(g.Result().has_value()) << text;
    // From A's side: Blue winning is A's win when A is Blue and A's loss when A is Green.
    if (*g.Result() == rules::Outcome::Draw) ++draws;
    else if ((*g.Result() == rules::Outcome::BlueWins) == aBlue) ++aWins;
    else ++aLosses;
  }
  // The files give the match's result.
  EXPECT_EQ(aWins, r.wins);
  EXPECT_EQ(draws, r.draws);
  EXPECT_EQ(aLosses, r.losses);
}

}  // namespace
