// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TForm6: the language chooser, the first window of the program. Its two radio buttons are
// the language setting for the whole run: the language is never stored, the buttons are read
// whenever a text depends on it. Confirming Czech installs the Czech translation, and every
// window puts its captions into the new language.
#include <QTranslator>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;

namespace forms {

class TForm6 : public QWidget {
  Q_OBJECT
 public:
  // showGame opens the game; exitGame asks the game to end (its close asks the user first).
  TForm6(std::function<void()> showGame, std::function<void()> exitGame);
  ~TForm6() override;

  // Leaves the chooser for the game, in Czech if that was chosen.
  void Button1Click();
  // Asks the main window to close; its close handler asks the user first.
  void Button2Click();

  bool EnglishChecked() const;
  bool CzechChecked() const;
  // A text of the program in the language the buttons show now, whether or not it has been
  // confirmed yet.
  QString Translated(const char* context, const char* text) const;
  // Told whenever the chooser comes up (true) or goes (false).
  void OnUp(std::function<void(bool up)> up) { up_ = std::move(up); }

 protected:
  // The close box ends the program at once, without a question.
  void closeEvent(QCloseEvent* event) override;
  // Return presses the button that has the focus, or else OK, as in a dialog.
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QLabel* Label1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;  // English
  QRadioButton* RadioButton2 = nullptr;  // Czech
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;

  std::function<void()> showGame_;
  std::function<void()> exitGame_;
  std::function<void(bool)> up_;
  QTranslator czech_;
  bool czechInstalled_ = false;
};

}  // namespace forms
