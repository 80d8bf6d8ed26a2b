// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Creates the program's windows for one test in a scratch folder that stands in for the
// executable's folder, and answers every question and message through a recorder. The windows
// of the running test are reached by the names the program gives them (Form1, OKBottomDlg,
// ...); the game they show is driven through its own operations (Game()).
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "computer/levels.h"
#include "engine/play_plane.h"
#include "forms/about_box.h"
#include "forms/board/board_view.h"
#include "forms/game_over_window.h"
#include "forms/high_score_window.h"
#include "forms/language_chooser.h"
#include "forms/main_window.h"
#include "forms/new_game_dialog.h"
#include "forms/rules_window.h"
#include "forms/shell/application.h"
#include "forms/shell/dialogs.h"
#include "forms/shell/program_folder.h"
#include "forms/shell/program_windows.h"
#include "forms/shell/settings.h"
#include "forms/spin_edit.h"
#include "forms/turn_indicator_window.h"
#include "game/game_in_progress.h"

namespace test_windows {

// The windows of the test that is running; set by WindowsTest.
inline forms::ProgramWindows*& Current() {
  static forms::ProgramWindows* windows = nullptr;
  return windows;
}

// One of the current test's windows, used like a pointer to it.
template <typename T, T& (forms::ProgramWindows::*Get)()>
struct Window {
  T* get() const { return &(Current()->*Get)(); }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }
};

}  // namespace test_windows

// A window's widget, found by its object name in the window's object tree; the test fails
// there when the window has no widget of that name and type.
template <typename T>
T* Child(const QObject* window, const char* name) {
  T* child = window->findChild<T*>(QString::fromLatin1(name));
  if (!child) throw std::logic_error(std::string("no widget named ") + name);
  return child;
}


inline constexpr test_windows::Window<forms::TForm6, &forms::ProgramWindows::Form6> Form6{};
inline constexpr test_windows::Window<forms::TForm1, &forms::ProgramWindows::Form1> Form1{};
inline constexpr test_windows::Window<forms::TAboutBox, &forms::ProgramWindows::AboutBox> AboutBox{};
inline constexpr test_windows::Window<forms::TOKBottomDlg, &forms::ProgramWindows::OKBottomDlg> OKBottomDlg{};
inline constexpr test_windows::Window<forms::TForm2, &forms::ProgramWindows::Form2> Form2{};
inline constexpr test_windows::Window<forms::TForm3, &forms::ProgramWindows::Form3> Form3{};
inline constexpr test_windows::Window<forms::TForm4, &forms::ProgramWindows::Form4> Form4{};
inline constexpr test_windows::Window<forms::TForm5, &forms::ProgramWindows::Form5> Form5{};

class WindowsTest : public ::testing::Test {
 protected:
  // A message the program told the user.
  struct Message {
    forms::Dialogs::Sign sign;
    QString title;
    QString text;
  };

  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    forms::SetProgramFolder(folder.path());
    forms::SetExceptionReporter([this](const QString& message) { reported.append(message); });
    forms::ForgetSettings();  // every test starts as on a first run
    StartProgram();
  }
  void TearDown() override {
    EndProgram();
    forms::SetProgramFolder({});
  }

  // Creates the windows as the program does at start, with every question answered here.
  void StartProgram() {
    windows = std::make_unique<forms::ProgramWindows>(dialogs);
    test_windows::Current() = windows.get();
  }
  void EndProgram() {
    test_windows::Current() = nullptr;
    windows.reset();
  }

  // The language chosen as a user chooses it; the main window comes up active.
  static void ChooseLanguage(bool czech) {
    Form6->show();
    (czech ? Child<QRadioButton>(Form6, "RadioButton2") : Child<QRadioButton>(Form6, "RadioButton1"))->setChecked(true);
    QTest::mouseClick(Child<QPushButton>(Form6, "Button1"), Qt::LeftButton);
    ASSERT_TRUE(Form1->isVisible());
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  }

  // The game the main window shows.
  static game::GameInProgress& Game() { return Form1->Game(); }
  // The state beside the board, for a test to set up what the game shows (counts, a pending
  // end of turn): the game shows it read-only, and its board reaches it.
  static engine::GameState& BoardState() { return Game().State().Plane->Game(); }
  // Runs the game loop for n ticks without waiting for the timer.
  static void Ticks(int n) {
    for (int i = 0; i < n; ++i) Game().Timer1Timer();
  }
  // The game's timers by their classic names: Timer1 (the game loop), Timer2 (the pulses),
  // Timer3 (the computer's pause).
  static QTimer* Timer(const char* name) {
    QTimer* timer = Game().findChild<QTimer*>(QString::fromLatin1(name));
    EXPECT_NE(timer, nullptr) << name;
    return timer;
  }
  // A menu command of the main window by its object name (Newgame1, Undomove1, Easy1, ...).
  static QAction* Action(const char* name) {
    QAction* action = Form1->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
  }
  static QMenu* StrengthMenu() { return Form1->findChild<QMenu*>(QStringLiteral("Computerstrength1")); }
  // The strength items in the menu's order: Easy, Normal, Hard, Expert.
  static QAction* StrengthItem(computer::Level level) {
    static const char* const names[] = {"Easy1", "Normal1", "Hard1", "Expert1"};
    return Action(names[static_cast<int>(level)]);
  }
  // The level checked in the strength menu; none while the engine program is checked.
  static std::optional<computer::Level> CheckedStrength() {
    for (const computer::Level level :
         {computer::Level::Easy, computer::Level::Normal, computer::Level::Hard, computer::Level::Expert})
      if (StrengthItem(level)->isChecked()) return level;
    return std::nullopt;
  }
  static void ChooseStrength(computer::Level level) { StrengthItem(level)->trigger(); }
  // Whether the engine program of --engine is the computer chosen in the strength menu.
  static bool EngineChosen() {
    const QAction* engine = Form1->findChild<QAction*>(QStringLiteral("Engine1"));
    return engine && engine->isChecked();
  }
  // Green played by the computer (the level checked in the strength menu) or by a person,
  // from its next move.
  static void SetComputerPlaysGreen(bool on) {
    Game().SetPlayer(rules::kGreen, on ? static_cast<game::GamePlayer&>(Game().Level(
                                             CheckedStrength().value_or(computer::Level::Normal)))
                                       : Game().Person());
  }
  static bool ComputerPlaysGreen() { return !Game().PlayerOf(rules::kGreen).AnswersOnBoard(); }
  static forms::BoardView* Image2() { return Form1->findChild<forms::BoardView*>(QStringLiteral("Image2")); }

  // The player to move has no move: the board has counted the bubbles and tells the game, as
  // its turn cycle does; the game-over window comes up.
  static void GameOver() { BoardState().display.host->ShowGameOver(); }
  // The end of a game with these final counts.
  static void GameEnds(int blue, int green) {
    engine::GameState& state = BoardState();
    state.BlueCount = blue;
    state.GreenCount = green;
    state.TotalCount = blue + green;
    GameOver();
  }

  // The texts of the messages told so far, and how many files were refused as not saved games.
  QStringList MessageTexts() const {
    QStringList texts;
    for (const Message& message : messages) texts.append(message.text);
    return texts;
  }
  int IncorrectFiles() const {
    int n = 0;
    for (const Message& message : messages) n += message.text == "Incorrect file";
    return n;
  }

  QTemporaryDir folder;
  QStringList reported;
  // The exit question as "title|text", each time it was asked; answered with exitAnswer.
  QStringList exitQuestions;
  bool exitAnswer = false;
  // The answers to the file dialogs (empty: cancelled), and what happens while the open
  // dialog is up. With desktopFileDialogs the desktop's own dialogs come up instead.
  std::string saveName, openName;
  QStringList fileDialogs;  // "save" or "load", each time a file dialog was asked for
  std::function<void()> whileOpenDialogIsUp;
  bool desktopFileDialogs = false;
  QList<Message> messages;

 private:
  class RecordingDialogs : public forms::Dialogs {
   public:
    explicit RecordingDialogs(WindowsTest& test) : test_(test) {}
    std::string AskSaveFileName(QWidget* parent) override {
      test_.fileDialogs.append("save");
      if (test_.desktopFileDialogs) return forms::DesktopDialogs().AskSaveFileName(parent);
      return test_.saveName;
    }
    std::string AskOpenFileName(QWidget* parent) override {
      test_.fileDialogs.append("load");
      if (test_.desktopFileDialogs) return forms::DesktopDialogs().AskOpenFileName(parent);
      if (test_.whileOpenDialogIsUp) test_.whileOpenDialogIsUp();
      return test_.openName;
    }
    bool AskOkCancel(QWidget*, const QString& title, const QString& text) override {
      test_.exitQuestions.append(title + "|" + text);
      return test_.exitAnswer;
    }
    void Tell(QWidget*, Sign sign, const QString& title, const QString& text) override {
      test_.messages.append({sign, title, text});
    }

   private:
    WindowsTest& test_;
  };
  RecordingDialogs dialogs{*this};

 protected:
  std::unique_ptr<forms::ProgramWindows> windows;  // last: it goes before what it uses
};
