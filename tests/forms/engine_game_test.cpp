// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An engine program as Green's computer (--engine): offered in the strength menu under its
// name, thinking while the window goes on, then moving as the computer always does; an engine
// that fails is reported in the chosen language and Normal plays on; and a game against an
// engine enters no high-score table.
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "engine/play_plane.h"
#include "forms/board/board_view.h"
#include "forms/shell/computer_strength.h"
#include "game/engine_program_player.h"
#include "tests/protocol/process_check.h"
#include "window_fixture.h"

namespace {

using computer::Level;

std::string Misbehaving(const std::string& args) { return std::string(KB_MISBEHAVING_ENGINE) + " " + args; }

class EngineGameTest : public WindowsTest {
 protected:
  void TearDown() override {
    // The engine ends with the window, whatever it is doing.
    exitAnswer = true;
    Form1->close();
    WindowsTest::TearDown();
  }
  // Blue clones from (0, 0) to (1, 1) once the starting bubbles have grown; the game loop's
  // next step hands Green's move to the computer.
  void BlueMoves() {
    Ticks(20);
    QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(40, 40));
    ASSERT_EQ(Game().State().Plane->FPlayer(), rules::kGreen);
    Ticks(20);
  }
  // Lets events run until the condition holds or the time is up.
  static bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QTest::qWait(5);
    return done();
  }
  // Green's move goes on as always: the selection shows during the pause, then the move.
  // (The game loop's next step asks the computer again after a failure; it is made here, as
  // the waits of these tests never let the event loop sleep, where the window's loop wakes.)
  void GreenMovesAsTheComputerDoes() {
    if (!Game().ComputerBusy()) Ticks(1);
    ASSERT_TRUE(WaitFor([] { return Game().State().Plane->FSelected(); }, 5000));
    EXPECT_EQ(Game().ComputerStage(), game::ComputerTurn::Stage::Pausing);
    EXPECT_EQ(Game().State().Plane->FPlayer(), rules::kGreen);
    ASSERT_TRUE(WaitFor([] { return !Game().ComputerBusy(); }, 3000));
    EXPECT_EQ(Game().State().Plane->FPlayer(), rules::kBlue);
    EXPECT_GT(Game().State().GreenCount, 0);
  }
  // The engine's failures, as told to the user (with the warning sign).
  QStringList Failures() const {
    QStringList texts;
    for (const Message& message : messages)
      if (message.sign == forms::Dialogs::Sign::Warning) texts.append(message.text);
    return texts;
  }
};

TEST_F(EngineGameTest, TheEngineIsOfferedUnderItsNameAndMakesGreensMove) {
  Form1->UseEngine(std::string(KB_ENGINE) + " --level hard");
  ASSERT_NE(Action("Engine1"), nullptr);
  EXPECT_EQ(Action("Engine1")->text(), "kb-engine");  // its program, until it names itself
  ASSERT_TRUE(WaitFor([] { return Action("Engine1")->text() == "kb-engine hard"; }, 5000));
  EXPECT_EQ(StrengthMenu()->actions().last(), Action("Engine1"));
  EXPECT_TRUE(Action("Engine1")->isChecked());
  EXPECT_TRUE(EngineChosen());
  EXPECT_EQ(CheckedStrength(), std::nullopt);

  ASSERT_NO_FATAL_FAILURE(BlueMoves());
  // Asked, and thinking while the window goes on: nothing selected yet.
  EXPECT_TRUE(Game().ComputerThinking());
  EXPECT_FALSE(Game().State().Plane->FSelected());
  ASSERT_NO_FATAL_FAILURE(GreenMovesAsTheComputerDoes());
  EXPECT_FALSE(Game().ComputerThinking());
  EXPECT_TRUE(Failures().isEmpty()) << Failures().join("\n").toStdString();

  // A level chosen from the menu takes over, and the engine can be chosen again.
  StrengthItem(Level::Hard)->trigger();
  EXPECT_FALSE(EngineChosen());
  EXPECT_FALSE(Action("Engine1")->isChecked());
  Action("Engine1")->trigger();
  EXPECT_TRUE(EngineChosen());
  EXPECT_EQ(forms::StoredStrength(), Level::Hard);  // the engine is never remembered
}

TEST_F(EngineGameTest, AnEngineThatDoesNotAnswerInTimeLeavesTheWindowFreeAndNormalPlaysOn) {
  Form1->UseEngine(Misbehaving("--mode slow"));
  ASSERT_NO_FATAL_FAILURE(BlueMoves());
  ASSERT_TRUE(Game().ComputerThinking());
  // Meanwhile the window answers: the new-game dialog opens and is cancelled.
  Action("Newgame1")->trigger();
  EXPECT_TRUE(OKBottomDlg->isVisible());
  QTest::mouseClick(Child<QPushButton>(OKBottomDlg, "CancelBtn"), Qt::LeftButton);
  EXPECT_TRUE(Form1->isEnabled());
  // Three seconds is past the second allowed and its half-second margin.
  ASSERT_TRUE(WaitFor([this] { return !Failures().isEmpty(); }, 5000));
  EXPECT_EQ(Failures()[0].toStdString(),
            "The engine program \"misbehaving slow\" has failed, so the computer plays at Normal strength.\n\n"
            "What the engine program did: did not answer bestmove within 1500 ms.");
  EXPECT_FALSE(EngineChosen());
  ASSERT_NO_FATAL_FAILURE(GreenMovesAsTheComputerDoes());
  EXPECT_EQ(Failures().size(), 1);
}

TEST_F(EngineGameTest, ClosingTheWindowEndsAnEngineThatIgnoresQuitAndWhatItStarted) {
  const std::string tag = "engine-game-test-" + std::to_string(QCoreApplication::applicationPid());
  Form1->UseEngine(Misbehaving("--mode ignore-quit " + tag));
  ASSERT_TRUE(WaitFor([] { return Action("Engine1")->text() == "misbehaving ignore-quit"; }, 5000));
  EXPECT_EQ(protocol_test::LiveProcessesWithArgument(tag).size(), 2u);  // it and its child
  exitAnswer = true;
  Form1->close();
  EXPECT_TRUE(protocol_test::GoneAll(tag));
}

// Closing the window while the engine thinks and ignores stop, quit and SIGTERM: the window
// closes at once, and the engine with what it started is killed in the background.
TEST_F(EngineGameTest, ClosingTheWindowWhileAnEngineIgnoresStopAndQuitReturnsAtOnce) {
  const std::string tag = "engine-game-test-" + std::to_string(QCoreApplication::applicationPid()) + "-ignore-stop";
  Form1->UseEngine(Misbehaving("--mode ignore-stop " + tag));
  ASSERT_TRUE(WaitFor([] { return Action("Engine1")->text() == "misbehaving ignore-stop"; }, 5000));
  ASSERT_NO_FATAL_FAILURE(BlueMoves());
  ASSERT_TRUE(Game().ComputerThinking());
  EXPECT_EQ(protocol_test::LiveProcessesWithArgument(tag).size(), 2u);  // it and its child
  exitAnswer = true;
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(Form1->close());
  // Waiting for the stopped move and both graces would take 1.5 s.
  EXPECT_LT(clock.elapsed(), 200);
  EXPECT_TRUE(protocol_test::GoneAll(tag));
  EXPECT_TRUE(Failures().isEmpty()) << Failures().join("\n").toStdString();
}

class EngineFailureTest : public EngineGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EngineFailureTest, AnEngineThatDiesIsReportedInTheChosenLanguageAndNormalTakesItsTurn) {
  const bool czech = GetParam();
  Form6->show();
  (czech ? Child<QRadioButton>(Form6, "RadioButton2") : Child<QRadioButton>(Form6, "RadioButton1"))->setChecked(true);
  QTest::mouseClick(Child<QPushButton>(Form6, "Button1"), Qt::LeftButton);
  ChooseStrength(Level::Expert);
  Form1->UseEngine(Misbehaving("--mode crash --crash-at 1"));
  ASSERT_NO_FATAL_FAILURE(BlueMoves());
  ASSERT_TRUE(WaitFor([this] { return !Failures().isEmpty(); }, 5000));
  const char* english =
      "The engine program \"misbehaving crash\" has failed, so the computer plays at Normal strength.\n\n"
      "What the engine program did: closed its output and was killed by signal 9 (Killed).";
  const char* czechText =
      "Program engine \"misbehaving crash\" selhal, a tak pocitac hraje s Normalni silou.\n\n"
      "Co program engine udelal: closed its output and was killed by signal 9 (Killed).";
  EXPECT_EQ(Failures()[0].toStdString(), czech ? czechText : english);
  // Normal for the rest of the run, while the strength remembered stays Expert.
  EXPECT_FALSE(EngineChosen());
  EXPECT_EQ(CheckedStrength(), Level::Normal);
  EXPECT_TRUE(StrengthItem(Level::Normal)->isChecked());
  EXPECT_FALSE(Action("Engine1")->isChecked());
  EXPECT_EQ(forms::StoredStrength(), Level::Expert);
  ASSERT_NO_FATAL_FAILURE(GreenMovesAsTheComputerDoes());
}

INSTANTIATE_TEST_SUITE_P(EnglishAndCzech, EngineFailureTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Czech" : "English"; });

TEST_F(EngineGameTest, AGameAgainstAnEngineEntersNoHighScoreTable) {
  auto read = [](const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray normalBefore = read(Form1->ScoreFilePath(Level::Normal));
  ChooseStrength(Level::Expert);  // the level before, whose table stays unmade
  Form1->UseEngine(Misbehaving("--mode good"));
  ASSERT_NO_FATAL_FAILURE(BlueMoves());
  ASSERT_NO_FATAL_FAILURE(GreenMovesAsTheComputerDoes());
  EXPECT_TRUE(Form1->AgainstEngineProgram());
  EXPECT_FALSE(Form1->Assisted());

  GameEnds(30, 19);
  EXPECT_TRUE(Form3->isVisible());
  EXPECT_FALSE(Child<QLineEdit>(Form3, "Edit1")->isVisible());
  EXPECT_FALSE(Child<QLabel>(Form3, "AssistedNote")->isVisible());
  EXPECT_TRUE(Child<QLabel>(Form3, "EngineNote")->isVisible());
  EXPECT_EQ(Child<QLabel>(Form3, "EngineNote")->text(),
            "The computer was an engine program in this game, so its result enters no high-score table.");
  Form3->Button1Click();
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_TRUE(Form1->isEnabled());
  EXPECT_EQ(read(Form1->ScoreFilePath(Level::Normal)), normalBefore);
  for (const Level level : {Level::Easy, Level::Hard, Level::Expert})
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Form1->ScoreFilePath(level))));

  // A new game against a level counts again, and asks for the name again.
  ChooseStrength(Level::Normal);
  Form1->StartNewGame(7, 7, true);
  EXPECT_FALSE(Form1->AgainstEngineProgram());
  GameOver();
  EXPECT_TRUE(Child<QLineEdit>(Form3, "Edit1")->isVisible());
  EXPECT_FALSE(Child<QLabel>(Form3, "EngineNote")->isVisible());
}

TEST_F(EngineGameTest, TwoEngineProgramsOneAColourPlayAWatchedGame) {
  Form1->UseEngine(std::string(KB_ENGINE) + " --level easy", rules::kBlue);
  Form1->UseEngine(std::string(KB_ENGINE) + " --level normal");
  EXPECT_TRUE(Action("Bluecomputer1")->isChecked());
  EXPECT_EQ(&Game().PlayerOf(rules::kBlue), Game().EngineProgram(rules::kBlue));
  EXPECT_EQ(&Game().PlayerOf(rules::kGreen), Game().EngineProgram(rules::kGreen));
  EXPECT_TRUE(Game().Watched());
  // Each plays its own colour, one move after the other, through the same one-second pause.
  ASSERT_TRUE(WaitFor([] { return Game().Record().moves.size() >= 2; }, 15000));
  const auto& moves = Game().Record().moves;
  EXPECT_EQ(moves[0].by, rules::kBlue);
  EXPECT_EQ(moves[0].player, "kb-engine easy");
  EXPECT_EQ(moves[1].by, rules::kGreen);
  EXPECT_EQ(moves[1].player, "kb-engine normal");
  EXPECT_FALSE(Game().CanUndo());
}

}  // namespace
