// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TForm2: the high-score window, listing the ten best results of the score table.
#include <QDialog>

#include "forms/game_commands.h"

class QPushButton;
class QTableWidget;

namespace forms {

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kRows = 11;  // the header and the ten places
  static constexpr int kColumns = 3;

  explicit TForm2(GameCommands& game);

  void FormShow();
  void Button1Click();
  // The grid's text at column col, row row (row 0 is the header).
  QString Cell(int col, int row) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;  // FormClose
  void reject() override;                        // Esc: the window has no cancel button
  void changeEvent(QEvent* event) override;

 private:
  QTableWidget* StringGrid1 = nullptr;
  QPushButton* Button1 = nullptr;

  void SetCell(int col, int row, const QString& text);
  void RetranslateUi();
  void ShowTitle();
  GameCommands& game_;
};

}  // namespace forms
