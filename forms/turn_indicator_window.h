// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TForm4: the small always-on-top window with the large bubble of the player to move.
#include <QWidget>

#include "forms/game_commands.h"

namespace forms {

class TForm4 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm4(GameCommands& game);

  void RepaintPicture();

 protected:
  void showEvent(QShowEvent* event) override;  // FormShow
  void changeEvent(QEvent* event) override;

 private:
  // Image1 shows the picture last drawn into the indicator bitmap.
  QWidget* Image1 = nullptr;

  void RetranslateUi();
  GameCommands& game_;
  bool placed_ = false;
};

}  // namespace forms
