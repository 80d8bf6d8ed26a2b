// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TOKBottomDlg: the new-game dialog, where the board size and Green's player are chosen.
#include <QDialog>

#include "forms/game_commands.h"

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace forms {

class SpinEdit;

class TOKBottomDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TOKBottomDlg(GameCommands& game);

  void OKBtnClick();
  void CancelBtnClick();

 protected:
  void closeEvent(QCloseEvent* event) override;  // FormClose
  void reject() override;                        // Esc presses Cancel
  void changeEvent(QEvent* event) override;

 private:
  QFrame* Bevel1 = nullptr;
  QLabel* Label1 = nullptr;
  SpinEdit* SpinEdit1 = nullptr;  // columns
  QLabel* Label2 = nullptr;
  SpinEdit* SpinEdit2 = nullptr;  // rows
  QLabel* Label3 = nullptr;
  QLabel* Image1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;  // Green played by a person
  QLabel* Image2 = nullptr;
  QRadioButton* RadioButton2 = nullptr;  // Green played by the computer
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

  void RetranslateUi();
  GameCommands& game_;
};

}  // namespace forms
