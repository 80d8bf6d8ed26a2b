// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TForm3: the game-over window. It announces the winner or a draw, takes the winner's name
// and stores the result in the high-score table (not after a game against an engine program).
#include <QWidget>
#include <cstdint>
#include <functional>

#include "forms/game_commands.h"
#include "platform/bitmap.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace forms {

class Dialogs;
class TForm2;

class TForm3 : public QWidget {
  Q_OBJECT
 public:
  // After a result is stored, the high-score window shows the table; the window's own checks
  // speak through `dialogs`.
  TForm3(GameCommands& game, TForm2& highScore, Dialogs& dialogs);

  // Fills the window in for the game that has just ended and shows it; the main window waits
  // meanwhile (secondary_windows.h). The counts of the game must be fresh.
  void ShowGameOver();
  // Stores the result and opens the high-score window; after a game against an engine or a
  // watched game only closes. A failed write of the score file propagates to the caller; the window then stays up.
  void Button1Click();

  // What Image1 shows: the winner's bubble as last drawn.
  const platform::Bitmap& Image1Picture() const { return picture_; }

 protected:
  void closeEvent(QCloseEvent* event) override;  // FormClose
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* Edit1 = nullptr;
  // Shown instead of Label3 and Edit1 when the winner was helped: the result is not entered.
  QLabel* AssistedNote = nullptr;
  QLabel* EngineNote = nullptr;  // instead of the name, after a game against an engine program
  QLabel* WatchedNote = nullptr;  // instead of the name, after a game no person played
  QLabel* FriendNote = nullptr;   // instead of the name, after a game with a friend at another computer
  QPushButton* Button1 = nullptr;

  void ShowWinner(int frame, const QString& name, const QString& message);
  // Asks for the winner's name, or says why there is none to give.
  void AskForName(bool ask);
  // An engine program played, or no person did: no result is entered, even a draw's.
  bool EntersNoTable() const;
  void RetranslateUi();

  GameCommands& game_;
  TForm2& highScore_;
  Dialogs& dialogs_;
  platform::Bitmap picture_;
};

}  // namespace forms
