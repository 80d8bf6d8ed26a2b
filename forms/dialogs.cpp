// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "forms/program_folder.h"

namespace forms {

namespace {

// Returns an empty string when the dialog is cancelled or nothing is selected.
std::string AskFileName(QWidget* parent, QFileDialog::AcceptMode mode) {
  // Opens beside the program, or in the documents folder for an installed copy.
  QFileDialog dialog(parent, QString(), SavedGamesFolder(),
                     QCoreApplication::translate("forms::TForm1", "KalmexBubbles Save File (*.kbsf)"));
  dialog.setAcceptMode(mode);
  dialog.setDefaultSuffix(QStringLiteral("kbsf"));
  // Saving accepts any name, including a new file; opening accepts only an existing file.
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt's own dialog is used in place of the platform's native one.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // Only the first selected file is used, converted to a UTF-8 string.
  return dialog.selectedFiles().constFirst().toStdString();
}

class Desktop : public Dialogs {
 public:
  std::string AskSaveFileName(QWidget* parent) override { return AskFileName(parent, QFileDialog::AcceptSave); }
  std::string AskOpenFileName(QWidget* parent) override { return AskFileName(parent, QFileDialog::AcceptOpen); }
  bool AskOkCancel(QWidget* parent, const QString& title, const QString& text) override {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    // Escape counts as Cancel, so the result is true only when OK is pressed.
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
  }
  void Tell(QWidget* parent, Sign sign, const QString& title, const QString& text) override {
    // Only Sign::Warning shows an icon; every other sign shows none.
    QMessageBox box(sign == Sign::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, title, text, QMessageBox::Ok,
                    parent);
    box.exec();
  }
};

}  // namespace

Dialogs& DesktopDialogs() {
  // One function-local instance, built on the first call and shared by every later caller.
  static Desktop dialogs;
  return dialogs;
}

}  // namespace forms
