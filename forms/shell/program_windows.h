// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's eight windows, owned by one object that main creates. They are created hidden,
// in the order language chooser, main window, About box, new-game dialog, high-score window,
// game-over window, turn indicator, rules window, and live until the program ends; each is
// handed what it needs when it is built. What the main window asks of the windows created
// after it goes through this object, which does nothing for a window not yet built; and the
// main window waits while a secondary window is up (SecondaryWindows).
#include <functional>
#include <memory>
#include <string>

#include "forms/main_window.h"

namespace forms {

class TAboutBox;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TOKBottomDlg;
class SecondaryWindows;

class ProgramWindows : public MainWindowPeers {
 public:
  // The windows ask the user through `dialogs`.
  explicit ProgramWindows(Dialogs& dialogs);
  ~ProgramWindows() override;  // in reverse order of creation
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  TForm6& Form6() { return *form6_; }              // language chooser, shown first
  TForm1& Form1() { return *form1_; }              // main window: board, status bars, menu, game loop
  TAboutBox& AboutBox() { return *aboutBox_; }     // About box
  TOKBottomDlg& OKBottomDlg() { return *okBottomDlg_; }  // new-game dialog
  TForm2& Form2() { return *form2_; }              // high-score window
  TForm3& Form3() { return *form3_; }              // game-over window
  TForm4& Form4() { return *form4_; }              // turn indicator
  TForm5& Form5() { return *form5_; }              // rules window

  // A saved game to open, as Load game opens it, when the chooser first shows the game.
  void OpenAfterLanguageChoice(std::string path) { startGame_ = std::move(path); }
  // Begins a network game (hosts or joins it) once the language is chosen.
  void NetworkAfterLanguageChoice(std::function<void(TForm1&)> begin) { startNetwork_ = std::move(begin); }

  // MainWindowPeers
  void ShowSecondary(Secondary which) override;
  void SetIndicatorVisible(bool visible) override;
  void RepaintIndicator() override;

 private:
  void ShowGame();

  std::string startGame_;
  std::function<void(TForm1&)> startNetwork_;
  std::unique_ptr<TForm6> form6_;
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TAboutBox> aboutBox_;
  std::unique_ptr<TOKBottomDlg> okBottomDlg_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm4> form4_;
  std::unique_ptr<TForm5> form5_;
  std::unique_ptr<SecondaryWindows> secondary_;  // goes first, before the windows it watches
};

}  // namespace forms
