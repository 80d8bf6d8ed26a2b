// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Creates the program's windows for one test in a scratch folder that stands in for the
// executable's folder, and answers every message box through recorders. The windows of the
// running test are reached by the names the program gives them (Form1, OKBottomDlg, ...).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "forms/about_box.h"
#include "forms/application.h"
#include "forms/game_over_window.h"
#include "forms/high_score_window.h"
#include "forms/language_chooser.h"
#include "forms/main_window.h"
#include "forms/new_game_dialog.h"
#include "forms/program_folder.h"
#include "forms/program_windows.h"
#include "forms/rules_window.h"
#include "forms/settings.h"
#include "forms/turn_indicator_window.h"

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

  // Creates the windows as the program does at start, with the exit question answered here.
  void StartProgram() {
    windows = std::make_unique<forms::ProgramWindows>();
    test_windows::Current() = windows.get();
    Form1->AskExit = [this](const QString& text, const QString& title) {
      exitQuestions.append(title + "|" + text);
      return exitAnswer;
    };
  }
  void EndProgram() {
    test_windows::Current() = nullptr;
    windows.reset();
  }

  // Runs the game loop for n ticks without waiting for the timer.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Form1->Timer1Timer();
  }

  QTemporaryDir folder;
  QStringList reported;
  QStringList exitQuestions;
  bool exitAnswer = false;
  std::unique_ptr<forms::ProgramWindows> windows;
};
