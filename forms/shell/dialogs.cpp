// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/shell/dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "forms/shell/program_folder.h"

namespace forms {

namespace {

// The kinds of file the dialogs ask for: the filter and the suffix a new file takes.
struct FileKind {
  // The translation context the filter is looked up under. QT_TRANSLATE_NOOP only marks the text
  // for translation; the lookup happens in AskFileName.
  const char* context;
  const char* filter;
  const char* suffix;
};
// Shares the main window's context, so the saved-game filter has the same translation there and
// here.
constexpr FileKind kSavedGame{"forms::TForm1", QT_TRANSLATE_NOOP("forms::TForm1", "KalmexBubbles Save File (*.kbsf)"),
                              "kbsf"};
constexpr FileKind kRecord{"forms::RecordCommands",
                           QT_TRANSLATE_NOOP("forms::RecordCommands", "Kalmex Bubbles record (*.kbrec)"), "kbrec"};

std::string AskFileName(QWidget* parent, QFileDialog::AcceptMode mode, const FileKind& kind = kSavedGame) {
  // Opens beside the program, or in the documents folder for an installed copy.
  QFileDialog dialog(parent, QString(), SavedGamesFolder(), QCoreApplication::translate(kind.context, kind.filter));
  dialog.setAcceptMode(mode);
  // Appended when the user types a name without a suffix.
  dialog.setDefaultSuffix(QString::fromLatin1(kind.suffix));
  // Saving accepts a new name, while opening needs an existing file.
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  // Cancelling, or accepting with nothing selected, gives an empty name. The Dialogs interface
  // treats an empty name as a cancel.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst().toStdString();
}

class Desktop : public Dialogs {
 public:
  std::string AskSaveFileName(QWidget* parent) override { return AskFileName(parent, QFileDialog::AcceptSave); }
  std::string AskOpenFileName(QWidget* parent) override { return AskFileName(parent, QFileDialog::AcceptOpen); }
  std::string AskRecordFileName(QWidget* parent, bool save) override {
    return AskFileName(parent, save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen, kRecord);
  }
  bool AskOkCancel(QWidget* parent, const QString& title, const QString& text) override {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    // Esc answers Cancel, so it returns false like the Cancel button.
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
  }
  void Tell(QWidget* parent, Sign sign, const QString& title, const QString& text) override {
    QMessageBox box(sign == Sign::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, title, text, QMessageBox::Ok,
                    parent);
    box.exec();
  }
};

}  // namespace

// A function-local static, made on the first call and shared by every caller after that.
Dialogs& DesktopDialogs() {
  static Desktop dialogs;
  return dialogs;
}

}  // namespace forms
