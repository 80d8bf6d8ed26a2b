// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Anyone in either seat, through the real main window: the computer on Blue moves first from
// the new-game position and takes back with the person's move; a record with a level on Blue
// opens and plays on, and New game seats a person on Blue again; a game of two levels plays
// to its end and enters no table; no computer moves while the language chooser is up; and the
// kept game follows "play from here". Then Configuration > Players, remembered, and how it
// combines with the new-game dialog; and a watched game paused and stepped.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "engine/position_of_board.h"
#include "game/record_files.h"
#include "record/record_file.h"
#include "kept_file.h"
#include "window_fixture.h"

namespace {

class SeatsTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    Timer("Timer2")->stop();
  }
  static void Press(int x, int y) { QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(31 * x + 15, 31 * y + 15)); }
  // Steps the game loop until `done`, cutting the computer's one-second pauses short.
  static bool RunUntil(const std::function<bool()>& done, int limit = 20000) {
    for (int i = 0; i < limit && !done(); ++i) {
      Game().Timer1Timer();
      if (Game().ComputerPausing()) {
        Timer("Timer3")->stop();
        Game().Timer3Timer();
      } else if (Game().ComputerThinking()) {
        QTest::qWait(5);
      }
    }
    return done();
  }
  // The board rests with the person to move.
  static bool PersonToMove() {
    const engine::GameState& s = Game().State();
    return s.AllIdle && !s.TurnFinished && !Game().ComputerBusy() && Game().PlayerOf(s.Plane->FPlayer()).AnswersOnBoard();
  }
  static void Move(int fx, int fy, int tx, int ty) {
    Press(fx, fy);
    Press(tx, ty);
    ASSERT_TRUE(RunUntil(PersonToMove));
  }
  static rules::Position Board() { return engine::PositionOf(*Game().State().Plane); }
  static void ComputerOnBlue(computer::Level level) {
    Game().SetPlayer(rules::kBlue, Game().Level(level));
    Game().SetPlayer(rules::kGreen, Game().Person());
  }
  QByteArray Read(const QString& path) const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("none");
  }
};

TEST_F(SeatsTest, TheComputerOnBlueMovesFirstAndUndoTakesBackThePersonsMoveWithItsReply) {
  ComputerOnBlue(computer::Level::Easy);
  Game().NewGame(7, 7);
  ASSERT_TRUE(RunUntil(PersonToMove));
  ASSERT_EQ(Game().Record().moves.size(), 1u);
  EXPECT_EQ(Game().Record().start, rules::Position::Start(7, 7));
  EXPECT_EQ(Game().Record().moves[0].by, rules::kBlue);
  EXPECT_EQ(Game().Record().moves[0].player, "Easy");
  EXPECT_EQ(Game().Record().players, (std::array<std::string, 2>{"Easy", "Person"}));
  EXPECT_EQ(Board().ToMove(), rules::kGreen);
  EXPECT_FALSE(Game().CanUndo()) << "nothing of the person's to take back";

  const rules::Position personToMove = Board();
  Move(6, 0, 5, 1);  // Green clones; Easy replies
  ASSERT_EQ(Game().Record().moves.size(), 3u);
  EXPECT_EQ(Game().ScoreLevel(), computer::Level::Easy);
  ASSERT_TRUE(Game().CanUndo());
  Game().Undo();
  EXPECT_EQ(Game().RecordPly(), 1u);
  EXPECT_EQ(Board(), personToMove);
  EXPECT_FALSE(Game().CanUndo());
  // The person is to move again, and the computer waits for them.
  Ticks(50);
  EXPECT_EQ(Board(), personToMove);
  EXPECT_FALSE(Game().ComputerBusy());
  Game().Redo();
  EXPECT_EQ(Game().RecordPly(), 3u);
}

TEST_F(SeatsTest, ARecordWithALevelOnBlueOpensAndPlaysOnAndNewGameSeatsAPersonOnBlue) {
  const std::string path = folder.filePath("level on blue.kbrec").toStdString();
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Kalmex Bubbles record 1\nBoard: 7x7\nBlue: Normal\nGreen: Person\nMoves:\nEnd.\n");
  f.close();
  Form1->OpenGameFile(path);
  ASSERT_TRUE(messages.isEmpty()) << MessageTexts().join("\n").toStdString();
  EXPECT_EQ(&Game().PlayerOf(rules::kBlue), &Game().Level(computer::Level::Normal));
  ASSERT_TRUE(RunUntil(PersonToMove));
  ASSERT_EQ(Game().Record().moves.size(), 1u);
  EXPECT_EQ(Game().Record().moves[0].player, "Normal");
  const rules::Position afterNormal = Board();
  Move(6, 0, 5, 1);
  ASSERT_EQ(Game().Record().moves.size(), 3u);
  Game().Undo();
  EXPECT_EQ(Board(), afterNormal) << "the person's move goes back with Normal's reply";
  Move(6, 0, 4, 1);
  EXPECT_EQ(Game().Record().moves.size(), 3u);

  // A new game seats the players chosen for new games, not the record's.
  Form1->StartNewGame(7, 7, true);
  EXPECT_TRUE(Game().PlayerOf(rules::kBlue).AnswersOnBoard());
  EXPECT_FALSE(Game().PlayerOf(rules::kGreen).AnswersOnBoard());
  Ticks(60);
  EXPECT_TRUE(Game().Record().moves.empty());
}

TEST_F(SeatsTest, AGameOfTwoLevelsPlaysToItsEndAndEntersNoTable) {
  const struct {
    bool czech;
    QString note;
  } languages[] = {
      {false, "No person played in this game, so its result enters no high-score table."},
      {true, "V teto hre nehral zadny clovek, proto se jeji vysledek nezapise do tabulky nejlepsich vysledku."},
  };
  for (const auto& language : languages) {
    SCOPED_TRACE(language.czech ? "Czech" : "English");
    EndProgram();
    StartProgram();
    Timer("Timer2")->stop();
    ChooseLanguage(language.czech);
    const QByteArray normal = Read(folder.filePath("Score.dat")), easy = Read(folder.filePath("Score-easy.dat"));
    Game().SetPlayer(rules::kBlue, Game().Level(computer::Level::Easy));
    Game().SetPlayer(rules::kGreen, Game().Level(computer::Level::Easy));
    Game().NewGame(5, 5);
    EXPECT_FALSE(Game().TakesPress()) << "nobody answers through the board";
    ASSERT_TRUE(RunUntil([] { return Form3->isVisible(); }, 100000));
    EXPECT_TRUE(Board().IsOver());
    EXPECT_TRUE(Game().Watched());
    EXPECT_FALSE(Game().CanUndo());
    EXPECT_FALSE(Child<QLineEdit>(Form3, "Edit1")->isVisible());
    EXPECT_FALSE(Child<QLabel>(Form3, "AssistedNote")->isVisible());
    EXPECT_TRUE(Child<QLabel>(Form3, "WatchedNote")->isVisible());
    EXPECT_EQ(Child<QLabel>(Form3, "WatchedNote")->text(), language.note);
    EXPECT_FALSE(Form1->isEnabled());
    Form3->Button1Click();
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_EQ(Read(folder.filePath("Score.dat")), normal);
    EXPECT_EQ(Read(folder.filePath("Score-easy.dat")), easy);
  }
}

TEST_F(SeatsTest, NoComputerMovesWhileTheLanguageChooserIsUp) {
  ComputerOnBlue(computer::Level::Easy);
  Form6->show();
  Game().NewGame(7, 7);
  Ticks(100);
  EXPECT_TRUE(Game().Record().moves.empty());
  EXPECT_FALSE(Game().ComputerBusy());
  QTest::mouseClick(Child<QPushButton>(Form6, "Button1"), Qt::LeftButton);
  ASSERT_TRUE(RunUntil(PersonToMove));
  EXPECT_EQ(Game().Record().moves.size(), 1u);
}

TEST_F(SeatsTest, TheKeptGameAfterPlayFromHereIsThePositionPlayedFrom) {
  SetComputerPlaysGreen(false);
  ASSERT_TRUE(RunUntil(PersonToMove));
  Move(0, 0, 1, 1);
  Move(6, 0, 4, 1);
  Move(1, 1, 3, 1);
  Game().PlayFrom(1);
  // Each move was kept too, the first with the same one move as now: the wait is for the newest.
  ASSERT_TRUE(kb_test::KeptFileComes([](const record::GameRecord& kept) { return kept.helped; }));
  const auto kept = game::ReadRecordFile(forms::KeptGameFile());
  ASSERT_TRUE(std::holds_alternative<record::GameRecord>(kept));
  const record::GameRecord& game = std::get<record::GameRecord>(kept);
  EXPECT_EQ(game.moves.size(), 1u);
  EXPECT_EQ(game.PositionAt(game.moves.size()), Board());
  EXPECT_TRUE(game.helped);
}

TEST_F(SeatsTest, PlayersSeatsBlueForNewGamesBesideTheDialogsChoiceForGreenAndIsRemembered) {
  // After Computer strength, as the last entry of the Configuration menu.
  auto* configuration = qobject_cast<QMenu*>(Action("Largeplayerturn1")->associatedObjects().value(0));
  ASSERT_NE(configuration, nullptr);
  const QList<QAction*> entries = configuration->actions();
  ASSERT_GE(entries.size(), 2);
  EXPECT_EQ(entries.last()->menu(), Form1->findChild<QMenu*>(QStringLiteral("Players1")));
  EXPECT_EQ(entries[entries.size() - 2]->menu(), StrengthMenu());
  for (const bool czech : {false, true}) {
    EndProgram();
    StartProgram();
    ChooseLanguage(czech);
    EXPECT_EQ(Form1->findChild<QMenu*>(QStringLiteral("Players1"))->title(), czech ? "Hraci" : "Players");
    EXPECT_EQ(Action("Bluehuman1")->text(), czech ? "Modry: clovek" : "Blue: a person");
    EXPECT_EQ(Action("Bluecomputer1")->text(), czech ? "Modry: pocitac" : "Blue: the computer");
    EXPECT_TRUE(Action("Bluehuman1")->isChecked()) << "as at first";
  }
  EXPECT_TRUE(Game().PlayerOf(rules::kBlue).AnswersOnBoard());

  ChooseStrength(computer::Level::Easy);
  Action("Bluecomputer1")->trigger();
  EXPECT_FALSE(Action("Bluehuman1")->isChecked());
  EXPECT_TRUE(Game().PlayerOf(rules::kBlue).AnswersOnBoard()) << "from the next new game";
  const struct {
    bool computerPlaysGreen;
    bool greenOnBoard;
  } dialog[] = {{false, true}, {true, false}};
  for (const auto& d : dialog) {
    Form1->StartNewGame(7, 7, d.computerPlaysGreen);
    EXPECT_EQ(&Game().PlayerOf(rules::kBlue), &Game().Level(computer::Level::Easy));
    EXPECT_EQ(Game().PlayerOf(rules::kGreen).AnswersOnBoard(), d.greenOnBoard);
    EXPECT_EQ(Game().Watched(), !d.greenOnBoard);
  }

  // Remembered with the other settings: the next run's first game has the computer on Blue.
  EndProgram();
  StartProgram();
  EXPECT_TRUE(Action("Bluecomputer1")->isChecked());
  EXPECT_EQ(&Game().PlayerOf(rules::kBlue), &Game().Level(computer::Level::Easy));
  Action("Bluehuman1")->trigger();
  Form1->StartNewGame(7, 7, true);
  EXPECT_TRUE(Game().PlayerOf(rules::kBlue).AnswersOnBoard());
}

TEST_F(SeatsTest, AWatchedGameWaitsWhilePausedAndGoesOnAMoveAtATime) {
  Game().SetPlayer(rules::kBlue, Game().Level(computer::Level::Easy));
  Game().SetPlayer(rules::kGreen, Game().Level(computer::Level::Easy));
  Game().NewGame(7, 7);
  Form1->show();
  Ticks(1);
  ASSERT_TRUE(Action("Pause1")->isVisible());
  EXPECT_FALSE(Action("Nextmove1")->isEnabled());
  Action("Pause1")->trigger();
  Ticks(1);
  EXPECT_TRUE(Action("Nextmove1")->isEnabled());
  RunUntil([] { return false; }, 200);
  EXPECT_TRUE(Game().Record().moves.empty());
  Action("Nextmove1")->trigger();
  RunUntil([] { return Game().Record().moves.size() == 1; }, 200);
  RunUntil([] { return false; }, 200);
  EXPECT_EQ(Game().Record().moves.size(), 1u) << "one move, then it waits again";
  Action("Pause1")->trigger();
  EXPECT_TRUE(RunUntil([] { return Game().Record().moves.size() == 3; }));

  // A game a person plays cannot be paused: the commands are not even shown.
  Form1->StartNewGame(7, 7, true);
  Ticks(1);
  EXPECT_FALSE(Action("Pause1")->isVisible());
  EXPECT_FALSE(Action("Nextmove1")->isVisible());
}

}  // namespace
