// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/new_game_dialog.h"

#include <QEvent>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "forms/shell/control_placement.h"
#include "forms/shell/fonts.h"
#include "forms/spin_edit.h"

namespace forms {

namespace {
// Limits of the two spin boxes: the columns run 5 to 19 and the rows 5 to 12. RetranslateUi quotes
// the same constants in the accessible descriptions, so the text read out always matches the
// limits.
constexpr int kMinColumns = 5, kMaxColumns = 19;
constexpr int kMinRows = 5, kMaxRows = 12;
}  // namespace

// The dialog has no parent and stays on top of other windows. It is only hidden when dismissed, so
// the same instance, with the values last chosen, is shown again next time.
TOKBottomDlg::TOKBottomDlg(GameCommands& game)
    : QDialog(nullptr, Qt::Dialog | kCloseBoxOnly | Qt::WindowStaysOnTopHint), game_(game) {
  // Narrower than the dialog font, so "Green player" ends before its picture.
  setFont(ArialFont(11));
  // Every control below is placed at fixed pixel coordinates, which fit only this size.
  setFixedSize(203, 167);
  // Leaves this dialog out of the windows whose closing ends the application.
  setAttribute(Qt::WA_QuitOnClose, false);

  // Created first, so it lies beneath the controls it frames.
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Bevel1->setGeometry(7, 7, 188, 123);

  // The captions are empty here and are filled in by RetranslateUi, so that a language change can
  // set them again.
  Label1 = AddLabel(this, QString(), {18, 17, 32, 12});
  Label1->setObjectName(QStringLiteral("Label1"));
  SpinEdit1 = new SpinEdit(kMinColumns, kMaxColumns, kMinColumns, this);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setGeometry(74, 14, 112, 21);
  Label2 = AddLabel(this, QString(), {18, 40, 32, 12});
  Label2->setObjectName(QStringLiteral("Label2"));
  SpinEdit2 = new SpinEdit(kMinRows, kMaxRows, kMinRows, this);
  SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
  SpinEdit2->setGeometry(74, 37, 112, 21);
  Label3 = AddLabel(this, QString(), {14, 78, 65, 12});
  Label3->setObjectName(QStringLiteral("Label3"));
  Image1 = AddPicture(this, QStringLiteral(":/person16.png"), {83, 78, 16, 16});
  Image1->setObjectName(QStringLiteral("Image1"));
  RadioButton1 = AddRadioButton(this, QString(), {106, 78, 70, 16});
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  // Radio buttons with the same parent are exclusive. Checking the first one here means one of the
  // two is checked from the start, which OKBtnClick relies on.
  RadioButton1->setChecked(true);
  Image2 = AddPicture(this, QStringLiteral(":/computer16.png"), {83, 102, 16, 16});
  Image2->setObjectName(QStringLiteral("Image2"));
  RadioButton2 = AddRadioButton(this, QString(), {106, 102, 75, 15});
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));

  OKBtn = AddButton(this, QString(), {27, 138, 69, 24});
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  // Enter in the spin boxes presses OK.
  OKBtn->setDefault(true);
  CancelBtn = AddButton(this, QString(), {101, 138, 69, 24});
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  connect(OKBtn, &QPushButton::clicked, this, &TOKBottomDlg::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &TOKBottomDlg::CancelBtnClick);

  setTabOrder(SpinEdit1, SpinEdit2);
  setTabOrder(SpinEdit2, RadioButton1);
  setTabOrder(RadioButton1, RadioButton2);
  setTabOrder(RadioButton2, OKBtn);
  setTabOrder(OKBtn, CancelBtn);
  RetranslateUi();
  // Centred only after the size is fixed, so the centring uses the final size.
  CentreOnScreen(this);
}

void TOKBottomDlg::RetranslateUi() {
  setWindowTitle(tr("Create new game"));
  SetCaption(Label1, tr("X Size"));
  SetCaption(Label2, tr("Y Size"));
  SetCaption(Label3, tr("Green player"));
  RadioButton1->setText(tr("Human"));
  RadioButton2->setText(tr("Computer"));
  OKBtn->setText(tr("OK"));
  CancelBtn->setText(tr("Cancel"));
  // For assistive technology: the labels beside the spin boxes are not tied to them.
  SpinEdit1->setAccessibleName(tr("X Size"));
  // For example: "Columns of the new board, 5 to 19".
  SpinEdit1->setAccessibleDescription(tr("Columns of the new board, %1 to %2").arg(kMinColumns).arg(kMaxColumns));
  SpinEdit2->setAccessibleName(tr("Y Size"));
  SpinEdit2->setAccessibleDescription(tr("Rows of the new board, %1 to %2").arg(kMinRows).arg(kMaxRows));
  RadioButton1->setAccessibleDescription(tr("Green is played by a person"));
  RadioButton2->setAccessibleDescription(tr("Green is played by the computer"));
  Image1->setAccessibleName(tr("Human"));
  Image2->setAccessibleName(tr("Computer"));
  Bevel1->setAccessibleName(tr("Create new game"));
}

void TOKBottomDlg::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TOKBottomDlg::OKBtnClick() {
  // One of the two buttons is always checked.
  const bool computer = RadioButton2->isChecked();
  // Hidden before the game starts, so the dialog is gone from the screen while the new board is
  // set up.
  hide();
  game_.StartNewGame(SpinEdit1->Value(), SpinEdit2->Value(), computer);
}

// Only hides the dialog: the size and the player chosen stay for the next time.
void TOKBottomDlg::CancelBtnClick() { hide(); }

// The close box is always allowed to close the dialog, without asking.
void TOKBottomDlg::closeEvent(QCloseEvent* event) { event->accept(); }

// Escape takes Cancel's path and only hides the dialog.
void TOKBottomDlg::reject() { CancelBtnClick(); }

}  // namespace forms
