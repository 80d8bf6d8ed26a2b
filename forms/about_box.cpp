// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/about_box.h"

#include <QEvent>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "forms/shell/control_placement.h"
#include "forms/shell/fonts.h"

namespace forms {

namespace {
// Comments and Label4 start at x 8, so they end at 163, short of the logo.
constexpr int kLowerLineWidth = 155;  // up to the logo at 170
}  // namespace

// Every child is placed at fixed coordinates inside the fixed size, and the labels start empty:
// RetranslateUi fills all texts at the end of the constructor.
TAboutBox::TAboutBox() : QDialog(nullptr, Qt::Dialog | kCloseBoxOnly | Qt::WindowStaysOnTopHint) {
  setFont(DialogFont());
  setFixedSize(298, 220);
  // Closing this box is then not counted as closing the last window, so it cannot end the
  // application.
  setAttribute(Qt::WA_QuitOnClose, false);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(2);
  Panel1->setGeometry(8, 8, 281, 168);

  ProgramIcon = AddPicture(Panel1, QStringLiteral(":/bubble64.png"), {8, 8, 64, 64}, true);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProductName = AddLabel(Panel1, QString(), {88, 16, 161, 24});
  ProductName->setObjectName(QStringLiteral("ProductName"));
  ProductName->setFont(ArialFont(21, true));
  Version = AddLabel(Panel1, QString(), {88, 40, 59, 13});
  Version->setObjectName(QStringLiteral("Version"));
  AuthorLine = AddLabel(Panel1, QString(), {10, 80, 194, 13});
  AuthorLine->setObjectName(QStringLiteral("AuthorLine"));
  Label1 = AddLabel(Panel1, QString(), {10, 95, 49, 13});
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(DialogFont(11, true));
  Label2 = AddLabel(Panel1, QString(), {65, 95, 106, 13});
  Label2->setObjectName(QStringLiteral("Label2"));
  Label3 = AddLabel(Panel1, QString(), {65, 110, 83, 13});
  Label3->setObjectName(QStringLiteral("Label3"));
  // The two lower lines wrap within the room left of the logo; the dialog font is wider than
  // the one their places were measured for.
  Comments = AddWrappingLabel(Panel1, QString(), {8, 134, kLowerLineWidth, 13});
  Comments->setObjectName(QStringLiteral("Comments"));
  Label4 = AddWrappingLabel(Panel1, QString(), {8, 149, kLowerLineWidth, 13});
  Label4->setObjectName(QStringLiteral("Label4"));
  Image1 = AddPicture(Panel1, QStringLiteral(":/logo104x40.png"), {170, 120, 104, 40});
  Image1->setObjectName(QStringLiteral("Image1"));

  // Centred in the dialog: 111 + 75 / 2 = 148.5, against a width of 298 / 2 = 149.
  OKButton = AddButton(this, QString(), {111, 185, 75, 25});
  OKButton->setObjectName(QStringLiteral("OKButton"));
  // Enter then presses OK.
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
  // The texts go in before the box is centred on the screen.
  RetranslateUi();
  CentreOnScreen(this);
}

// Each label takes the size of its text again, whatever the language.
void TAboutBox::RetranslateUi() {
  setWindowTitle(tr("About"));
  SetCaption(ProductName, tr("Kalmex Bubbles"));
  SetCaption(Version, tr("Version 1.01"));
  SetCaption(AuthorLine, tr("Written by the Kalmex Bubbles team"));
  SetCaption(Label1, tr("Contact:"));
  SetCaption(Label2, tr("Help > Game rules"));
  SetCaption(Label3, tr("Help > About"));
  SetCaption(Comments, tr("This game is freeware"));
  SetCaption(Label4, tr("Kalmex Bubbles team"));
  OKButton->setText(tr("OK"));
  // The two pictures carry no text, so they get spoken names of their own.
  ProgramIcon->setAccessibleName(tr("Kalmex Bubbles"));
  Image1->setAccessibleName(tr("Kalmex Bubbles team"));
  Panel1->setAccessibleName(tr("About"));
}

void TAboutBox::changeEvent(QEvent* event) {
  // A newly installed translation raises LanguageChange; the texts are read again before the event
  // is passed on to QDialog.
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

// OK only hides the box; the object stays and can be shown again.
void TAboutBox::OKButtonClick() { hide(); }

// Because the event is simply accepted, the close box does not go through the empty reject below
// and still hides the box.
void TAboutBox::closeEvent(QCloseEvent* event) { event->accept(); }

// QDialog's default of hiding with a Rejected result never runs, so only OK and the close box
// dismiss the box.
void TAboutBox::reject() {}

}  // namespace forms
