// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TForm5: the rules window, showing the rules text of the chosen language.
#include <QWidget>
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace forms {

class TForm6;

class TForm5 : public QWidget {
  Q_OBJECT
 public:
  // The chooser tells which rules file to show.
  explicit TForm5(const TForm6& chooser);

  // Reloads the memo from the rules file of the chosen language. The memo is cleared first,
  // so a file that can't be read (EInOutError) leaves it empty.
  void FormShow();
  void Button1Click();

 protected:
  // A failed load is reported and the window still comes up.
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;  // FormClose
  void changeEvent(QEvent* event) override;

 private:
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* Button1 = nullptr;

  void RetranslateUi();
  const TForm6& chooser_;
  void LoadMemo(const QString& fileName);
};

// The text of a rules file: UTF-8 when the bytes are valid UTF-8, else the 8-bit Central
// European code page (ISO-8859-2); CR LF and lone CR line breaks become LF.
QString DecodeRulesText(const std::string& bytes);

}  // namespace forms
