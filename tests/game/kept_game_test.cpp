// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The kept game of each running program: two programs at once keep their games in files of
// their own and neither offers the other's; after both ended the next run offers the one
// played last, then the other, taking each file over so that no game is lost; the files are
// written behind in order, and a failed write is told by the next call.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game_in_progress.h"
#include "game/kept_game.h"
#include "game/record_files.h"
#include "platform/io_error.h"
#include "tests/game/need_application.h"
#include "tests/support/test_display.h"

namespace {

// A game of two people on 7 × 7: the first `plies` moves of a fixed sequence.
record::GameRecord Played(std::size_t plies) {
  record::GameRecord r;
  r.start = rules::Position::Start(7, 7);
  r.players = {"Person", "Person"};
  rules::Position p = r.start;
  while (r.moves.size() < plies) {
    const rules::Move m = rules::LegalMoves(p)[r.moves.size() % 3];
    r.moves.push_back({m, p.ToMove(), "Person", false});
    p.Play(m);
  }
  return r;
}

// The application the games below need, made before them.
struct WithApplication {
  WithApplication() { NeedApplication(); }
};

class KeptGameTest : public ::testing::Test, WithApplication {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }
  std::string File(const char* name) const { return folder.filePath(name).toStdString(); }
  std::string First() const { return File("last-game.kbrec"); }
  // A program's game, as it stands after `plies` moves.
  game::GameInProgress& At(game::GameInProgress& game, std::size_t plies) {
    game.LoadRecord(Played(plies), false);
    return game;
  }
  static std::vector<record::RecordedMove> MovesIn(const std::string& file) {
    return std::get<record::GameRecord>(game::ReadRecordFile(file)).moves;
  }
  static std::vector<record::RecordedMove> MovesOf(const record::RecordOrRefusal& read) {
    return std::get<record::GameRecord>(read).moves;
  }

  QTemporaryDir folder;
  testing_display::TestDisplay display;
  game::GameInProgress a{display.lists}, b{display.lists};
};

TEST_F(KeptGameTest, TwoProgramsAtOnceKeepTheirOwnGamesAndTheNextRunOffersBothTheLastPlayedFirst) {
  {
    game::KeptGame first(First()), second(First());
    EXPECT_EQ(first.Path(), First());
    EXPECT_EQ(second.Path(), File("last-game-2.kbrec"));
    first.Keep(At(a, 2));
    second.Keep(At(b, 3));
    first.Settle();
    second.Settle();
    EXPECT_EQ(MovesIn(First()), Played(2).moves);
    EXPECT_EQ(MovesIn(second.Path()), Played(3).moves);
    const game::KeptGame third(First());
    EXPECT_FALSE(third.Offered()) << "the games of running programs are theirs";
    EXPECT_EQ(third.Path(), File("last-game-3.kbrec"));
  }
  // Both programs ended, the second's game played last.
  const auto written = std::filesystem::last_write_time(First());
  std::filesystem::last_write_time(File("last-game-2.kbrec"), written + std::chrono::minutes(1));

  game::KeptGame next(First());
  EXPECT_EQ(next.Path(), First());
  ASSERT_TRUE(next.Offered());
  EXPECT_EQ(MovesOf(next.ReadOffered()), Played(3).moves) << "the game played last";
  EXPECT_EQ(next.Path(), File("last-game-2.kbrec")) << "its file taken over";
  next.Keep(At(a, 4));  // the continued game goes on
  ASSERT_TRUE(next.Offered()) << "the first program's game waits";
  EXPECT_EQ(MovesOf(next.ReadOffered()), Played(2).moves);
  EXPECT_EQ(next.Path(), First());
  EXPECT_EQ(MovesIn(File("last-game-2.kbrec")), Played(4).moves) << "the game left behind, whole";
  EXPECT_TRUE(next.Offered()) << "and offered in its turn";

  // A program started meanwhile takes the free file and offers the game in it, never the
  // one a running program holds.
  game::KeptGame other(First());
  EXPECT_EQ(other.Path(), File("last-game-2.kbrec"));
  ASSERT_TRUE(other.Offered());
  EXPECT_EQ(MovesOf(other.ReadOffered()), Played(4).moves);
  EXPECT_EQ(other.Path(), File("last-game-2.kbrec"));
}

TEST_F(KeptGameTest, TheFileEndsWithTheNewestStateAndAFailedWriteIsToldByTheNextCall) {
  game::KeptGame kept(First());
  for (std::size_t plies = 1; plies <= 12; ++plies) kept.Keep(At(a, plies));
  kept.Settle();
  EXPECT_EQ(MovesIn(First()), Played(12).moves);
  a.NewGame(7, 7);
  kept.Keep(a);  // a new game without a move: nothing to keep
  kept.Settle();
  EXPECT_FALSE(std::filesystem::exists(First()));

  // In a folder that is not there the write fails behind the caller; the next call says so, once.
  game::KeptGame lost(File("missing/last-game.kbrec"));
  lost.Keep(At(b, 2));
  EXPECT_THROW(lost.Settle(), platform::EInOutError);
  EXPECT_NO_THROW(lost.Settle());
}

}  // namespace
