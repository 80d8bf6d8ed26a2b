// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The questions and messages the windows put to the user, behind one small interface: the
// program answers them with the desktop's dialogs, and tests answer them themselves.
#include <QString>
#include <string>

class QWidget;

namespace forms {

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // The file to save the game to, or to load one from; empty when the user cancels.
  virtual std::string AskSaveFileName(QWidget* parent) = 0;
  virtual std::string AskOpenFileName(QWidget* parent) = 0;
  // The same for a game record; unless told otherwise, asked as for a saved game.
  virtual std::string AskRecordFileName(QWidget* parent, bool save) {
    return save ? AskSaveFileName(parent) : AskOpenFileName(parent);
  }
  // A question with OK and Cancel and no icon (Esc is Cancel); true for OK.
  virtual bool AskOkCancel(QWidget* parent, const QString& title, const QString& text) = 0;
  // A message with an OK button, plain or with the warning sign.
  enum class Sign { None, Warning };
  virtual void Tell(QWidget* parent, Sign sign, const QString& title, const QString& text) = 0;
};

// The desktop's dialogs; the file dialogs open in the saved games' folder.
Dialogs& DesktopDialogs();

}  // namespace forms
