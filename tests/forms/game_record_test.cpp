// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's record through the real main window: every move with its player, hint and turned
// bubbles; undo and redo moving through it; "play from here"; records saved, opened (from the
// menu and the command line) and refused with the game untouched; and the game kept after
// every move, continued after the program ends, and forgotten once it ended or was replaced.
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/position_of_board.h"
#include "engine/saved_game.h"
#include "forms/shell/record_commands.h"
#include "game/record_files.h"
#include "record/record_file.h"
#include "rules/notation.h"
#include "kept_file.h"
#include "window_fixture.h"

namespace {

class GameRecordTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    Timer("Timer2")->stop();
  }
  static void Press(int x, int y) { QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(31 * x + 15, 31 * y + 15)); }
  // Steps the game loop until the board rests with a person to move.
  static void RunToRest() {
    QElapsedTimer clock;
    clock.start();
    const auto resting = [] {
      const auto& s = Game().State();
      return s.AllIdle && !s.TurnFinished && !Game().ComputerBusy() &&
             Game().PlayerOf(s.Plane->FPlayer()).AnswersOnBoard();
    };
    do {
      Game().Timer1Timer();
      if (Game().ComputerBusy() || Game().ComputerThinking()) QTest::qWait(5);
    } while (!resting() && clock.elapsed() < 10000);
  }
  static void Move(int fx, int fy, int tx, int ty) {
    Press(fx, fy);
    Press(tx, ty);
    RunToRest();
  }
  static rules::Position Board() { return engine::PositionOf(*Game().State().Plane); }
  // The moves of the record in the notation.
  static std::vector<std::string> MoveTexts() {
    std::vector<std::string> texts;
    for (const record::RecordedMove& m : Game().Record().moves)
      texts.push_back(rules::MoveText(m.move, Game().Record().start.Shape()));
    return texts;
  }
  std::string File(const char* name) const { return folder.filePath(name).toStdString(); }
  static void WriteText(const std::string& path, const std::string& text) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), qint64(text.size()));
  }
  static bool CanContinue() { return Action("Continuelastgame1")->isEnabled(); }
  static bool KeptFileComesTo(const std::optional<std::vector<record::RecordedMove>>& moves) {
    return kb_test::KeptFileComesTo(moves);
  }
};

using Strings = std::vector<std::string>;

TEST_F(GameRecordTest, EveryMoveGoesIntoTheRecordAndUndoAndRedoMoveThroughIt) {
  SetComputerPlaysGreen(false);
  QSignalSpy played(&Game(), &game::GameInProgress::movePlayed);
  RunToRest();
  Move(0, 0, 1, 1);  // Blue clones: b6
  Move(6, 0, 4, 1);  // Green jumps: g7e6
  Move(1, 1, 3, 1);  // Blue jumps beside e6 and turns it: b6d6
  EXPECT_EQ(MoveTexts(), (Strings{"b6", "g7e6", "b6d6"}));
  ASSERT_EQ(played.count(), 3);
  const struct {
    rules::Player mover;
    int turned;
  } signalled[] = {{rules::kBlue, 0}, {rules::kGreen, 0}, {rules::kBlue, 1}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(played[i][0].value<rules::Player>(), signalled[i].mover) << i;
    EXPECT_EQ(played[i][1].value<rules::Move>(), Game().Record().moves[std::size_t(i)].move) << i;
    EXPECT_EQ(played[i][2].toInt(), signalled[i].turned) << i;
    EXPECT_EQ(Game().Record().moves[std::size_t(i)].by, signalled[i].mover);
    EXPECT_EQ(Game().Record().moves[std::size_t(i)].player, "Person");
  }
  EXPECT_EQ(Game().Record().players, (std::array<std::string, 2>{"Person", "Person"}));
  EXPECT_EQ(Game().RecordPly(), 3u);
  EXPECT_EQ(Game().Record().PositionAt(3), Board());

  Game().Undo();
  EXPECT_EQ(Game().RecordPly(), 2u);
  EXPECT_EQ(Game().Record().PositionAt(2), Board());
  EXPECT_EQ(Game().RecordUpToBoard().moves.size(), 2u);
  Game().Redo();
  EXPECT_EQ(Game().RecordPly(), 3u);
  Game().Undo();
  Game().Undo();
  EXPECT_EQ(Game().RecordPly(), 1u);
  EXPECT_EQ(MoveTexts().size(), 3u) << "moves taken back stay until another is made";
  Move(6, 0, 5, 1);  // Green clones f6 instead
  EXPECT_EQ(MoveTexts(), (Strings{"b6", "f6"}));
  EXPECT_EQ(Game().RecordPly(), 2u);
  EXPECT_EQ(played.count(), 4);
}

TEST_F(GameRecordTest, TheComputersMovesNameItsLevelAndAHintIsNoted) {
  ChooseStrength(computer::Level::Easy);
  Form1->StartNewGame(7, 7, true);
  RunToRest();
  EXPECT_EQ(Game().Record().players, (std::array<std::string, 2>{"Person", "Easy"}));
  Game().Hint();
  ASSERT_TRUE(QTest::qWaitFor([] { return Game().HintShown().has_value(); }, 10000));
  Move(0, 0, 1, 1);
  Move(0, 0, 0, 1);
  ASSERT_EQ(Game().Record().moves.size(), 4u);
  const bool hinted[] = {true, false, false, false};
  const char* players[] = {"Person", "Easy", "Person", "Easy"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(Game().Record().moves[i].hinted, hinted[i]) << i;
    EXPECT_EQ(Game().Record().moves[i].player, players[i]) << i;
  }
}

TEST_F(GameRecordTest, PlayFromTakesTheGameBackToAMoveAsAHelpedGame) {
  SetComputerPlaysGreen(false);
  RunToRest();
  Move(0, 0, 1, 1);
  Move(6, 0, 4, 1);
  Move(1, 1, 3, 1);
  ASSERT_FALSE(Game().Assisted());
  Game().PlayFrom(1);
  EXPECT_EQ(Board(), Game().Record().PositionAt(1));
  EXPECT_EQ(Game().State().RoundNo, 1);
  EXPECT_EQ(Game().State().Plane->LastMove(), Game().Record().moves[0].move);
  EXPECT_TRUE(Game().Assisted());
  EXPECT_EQ(Game().RecordPly(), 1u);
  EXPECT_FALSE(Game().CanUndo());
  Move(6, 0, 5, 1);
  EXPECT_EQ(MoveTexts(), (Strings{"b6", "f6"}));
  Game().PlayFrom(0);
  EXPECT_EQ(Board(), rules::Position::Start(7, 7));
}

TEST_F(GameRecordTest, ASavedRecordOpensAsAHelpedGameWithItsPlayers) {
  ChooseStrength(computer::Level::Easy);
  Form1->StartNewGame(7, 7, true);
  RunToRest();
  Move(0, 0, 1, 1);
  const record::GameRecord played = Game().RecordUpToBoard();
  ASSERT_EQ(played.moves.size(), 2u);
  saveName = File("game.kbrec");
  Action("Saverecord1")->trigger();
  const auto read = game::ReadRecordFile(saveName);
  ASSERT_TRUE(std::holds_alternative<record::GameRecord>(read));
  EXPECT_EQ(std::get<record::GameRecord>(read).moves, played.moves);

  ChooseStrength(computer::Level::Hard);
  Form1->StartNewGame(5, 5, false);
  RunToRest();
  openName = saveName;
  Action("Openrecord1")->trigger();
  EXPECT_TRUE(messages.isEmpty()) << MessageTexts().join("\n").toStdString();
  EXPECT_EQ(Board(), played.PositionAt(2));
  EXPECT_EQ(Game().State().RoundNo, 2);
  EXPECT_TRUE(Game().Assisted());
  EXPECT_EQ(Game().Record().moves, played.moves);
  EXPECT_EQ(Game().RecordPly(), 2u);
  EXPECT_EQ(&Game().PlayerOf(rules::kGreen), &Game().Level(computer::Level::Easy));
  EXPECT_EQ(CheckedStrength(), computer::Level::Easy);

  // The command line opens either kind of file, told apart by its contents.
  Game().Save(File("saved"));
  Form1->StartNewGame(7, 7, false);
  Form1->OpenGameFile(File("saved"));
  EXPECT_EQ(Board(), played.PositionAt(2));
  Form1->StartNewGame(6, 6, false);
  Form1->OpenGameFile(saveName);
  EXPECT_EQ(Game().Record().moves, played.moves);
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GameRecordTest, ARefusedRecordIsToldWithItsLineAndLeavesTheGameUntouched) {
  SetComputerPlaysGreen(false);
  RunToRest();
  Move(0, 0, 1, 1);
  const rules::Position before = Board();
  const record::GameRecord recordBefore = Game().Record();
  WriteText(File("bad.kbrec"),
            "Kalmex Bubbles record 1\nBoard: 7x7\nMoves:\n1. b6 Blue Person\n2. c5 Green Person\nEnd.\n");
  openName = File("bad.kbrec");
  Action("Openrecord1")->trigger();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].text, "The record cannot be opened.\n\nLine 5: the move c5 is against the rules here.");
  EXPECT_EQ(Board(), before);
  EXPECT_EQ(Game().Record().moves, recordBefore.moves);
  EXPECT_FALSE(Game().Assisted());
  // Every reason the window gives is the one the record reader gives.
  for (int fault = 0; fault <= int(record::Fault::TextAfterEnd); ++fault) {
    const record::Refusal refusal{7, record::Fault(fault), "x"};
    EXPECT_EQ(forms::RecordCommands::RefusalText(refusal).toStdString(),
              "The record cannot be opened.\n\nL" + record::Describe(refusal).substr(1) + ".");
  }
}

TEST_F(GameRecordTest, TheGameIsKeptAfterEveryMoveAndContinuedAfterTheProgramEnds) {
  ChooseStrength(computer::Level::Easy);
  Form1->StartNewGame(7, 7, true);
  RunToRest();
  EXPECT_FALSE(CanContinue());
  Move(0, 0, 1, 1);
  Move(0, 0, 0, 1);
  const record::GameRecord played = Game().RecordUpToBoard();
  ASSERT_TRUE(KeptFileComesTo(played.moves));
  const auto kept = game::ReadRecordFile(forms::KeptGameFile());

  ChooseStrength(computer::Level::Hard);  // remembered for the next run
  EndProgram();
  StartProgram();
  RunToRest();
  EXPECT_EQ(Board(), rules::Position::Start(7, 7)) << "a new game comes up as always";
  EXPECT_TRUE(CanContinue());
  // Ending the program before the new game has a move keeps the earlier game.
  exitAnswer = true;
  Form1->close();
  EXPECT_EQ(game::ReadRecordFile(forms::KeptGameFile()), kept);
  EndProgram();
  StartProgram();
  RunToRest();
  EXPECT_TRUE(CanContinue());
  Action("Continuelastgame1")->trigger();
  EXPECT_EQ(Board(), played.PositionAt(4));
  EXPECT_EQ(Game().Record().moves, played.moves);
  EXPECT_FALSE(Game().Assisted());
  EXPECT_EQ(&Game().PlayerOf(rules::kGreen), &Game().Level(computer::Level::Easy));
  EXPECT_EQ(CheckedStrength(), computer::Level::Easy);
  EXPECT_EQ(Game().ScoreLevel(), computer::Level::Easy);
  EXPECT_FALSE(CanContinue());
  Move(1, 1, 2, 2);
  EXPECT_EQ(Game().Record().moves.size(), 6u);
}

// Two copies of the program ran at once and were both killed, each game in a file of its own.
// The next start continues the game played last and says another is kept; Continue last game
// then brings that one back, and the game left keeps its file, offered in its turn.
TEST_F(GameRecordTest, OfTwoCopiesGamesContinueLastGameBringsTheOnePlayedLastThenTheOther) {
  const auto played = [](std::size_t plies) {
    record::GameRecord r;
    r.start = rules::Position::Start(7, 7);
    r.players = {"Person", "Person"};
    rules::Position p = r.start;
    while (r.moves.size() < plies) {
      r.moves.push_back({rules::LegalMoves(p).front(), p.ToMove(), "Person", false});
      p.Play(r.moves.back().move);
    }
    return r;
  };
  EndProgram();
  const std::string second = File("last-game-2.kbrec");
  WriteText(forms::KeptGameFile(), record::WriteRecord(played(1)));
  WriteText(second, record::WriteRecord(played(2)));
  std::filesystem::last_write_time(second, std::filesystem::last_write_time(forms::KeptGameFile()) +
                                               std::chrono::minutes(1));
  StartProgram();
  RunToRest();
  ASSERT_TRUE(CanContinue());
  Action("Continuelastgame1")->trigger();
  EXPECT_EQ(Game().Record().moves, played(2).moves) << "the game played last";
  EXPECT_EQ(MessageTexts(), QStringList{forms::RecordCommands::AnotherGameKeptText()});
  ASSERT_TRUE(CanContinue());
  Action("Continuelastgame1")->trigger();
  EXPECT_EQ(Game().Record().moves, played(1).moves);
  EXPECT_EQ(MessageTexts().size(), 2) << "told again: the game left is kept in its turn";
  EXPECT_TRUE(CanContinue());
  EXPECT_EQ(std::get<record::GameRecord>(game::ReadRecordFile(second)).moves, played(2).moves) << "nothing lost";
}

TEST_F(GameRecordTest, AGameThatEndedOrWasReplacedIsNotKept) {
  SetComputerPlaysGreen(false);
  RunToRest();
  Move(0, 0, 1, 1);
  ASSERT_TRUE(KeptFileComesTo(Game().Record().moves));
  Form1->StartNewGame(7, 7, false);
  EXPECT_TRUE(KeptFileComesTo(std::nullopt));

  // A 3 x 3 game one move from its end: the last move ends it and the kept file goes.
  WriteText(File("near end.kbrec"),
            "Kalmex Bubbles record 1\nBoard: 3x3\nStart: BBB/B.G/GGG\nTo move: Green\nMoves:\nEnd.\n");
  Form1->OpenGameFile(File("near end.kbrec"));
  RunToRest();
  ASSERT_TRUE(KeptFileComesTo(Game().Record().moves));
  Press(2, 1);
  Press(1, 1);
  EXPECT_TRUE(KeptFileComesTo(std::nullopt));
  EndProgram();
  StartProgram();
  EXPECT_FALSE(CanContinue());
}

}  // namespace
