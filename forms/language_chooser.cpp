// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/language_chooser.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "forms/shell/control_placement.h"
#include "forms/shell/fonts.h"

namespace forms {

// The translation is loaded here but installed only when Czech is chosen; a failed load only logs
// a warning.
TForm6::TForm6(std::function<void()> showGame, std::function<void()> exitGame)
    : QWidget(nullptr, Qt::Window | kCloseBoxOnly), showGame_(std::move(showGame)), exitGame_(std::move(exitGame)) {
  // Built into the program from translations/kalmex-bubbles_cs.ts.
  if (!czech_.load(QStringLiteral(":/i18n/kalmex-bubbles_cs.qm"))) qWarning("The Czech translation is missing");

  // No translator is installed yet, so these captions stay in their source text.
  setWindowTitle(tr("Kalmex Bubbles"));
  // A narrow face, so that the two-language prompt fits the small window.
  setFont(ArialFont(12));
  setFixedSize(176, 90);

  Label1 = AddLabel(this, tr("Select language / vyberte jazyk"), {5, 5, 163, 12});
  Label1->setObjectName(QStringLiteral("Label1"));
  RadioButton1 = AddRadioButton(this, tr("English"), {5, 20, 113, 17});
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  // English is checked from the start.
  RadioButton1->setChecked(true);
  RadioButton2 = AddRadioButton(this, tr("Cesky"), {5, 35, 113, 17});
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  Button1 = AddButton(this, tr("OK"), {10, 60, 75, 25});
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2 = AddButton(this, tr("Exit"), {95, 60, 75, 25});
  Button2->setObjectName(QStringLiteral("Button2"));
  // Both languages at once: nothing is translated before the choice.
  RadioButton1->setAccessibleDescription(QStringLiteral("The game in English / hra v anglictine"));
  RadioButton2->setAccessibleDescription(QStringLiteral("The game in Czech / hra v cestine"));
  connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm6::Button2Click);
  CentreOnScreen(this);
}

TForm6::~TForm6() {
  // Removed only when the installation succeeded, as czechInstalled_ records.
  if (czechInstalled_) QCoreApplication::removeTranslator(&czech_);
}

void TForm6::Button1Click() {
  hide();
  // czechInstalled_ keeps a second OK from installing the same translation twice; choosing English
  // later does not remove an installed translation.
  if (!RadioButton1->isChecked() && !czechInstalled_) {
    czechInstalled_ = QCoreApplication::installTranslator(&czech_);
    // The windows retranslate themselves on the change events the installation posts: deliver
    // them now, so that the game comes up with its captions already in Czech.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
  // The game is shown in every case, whichever language was chosen.
  showGame_();
}

// Exit only runs the callback, which decides how the program ends.
void TForm6::Button2Click() { exitGame_(); }

bool TForm6::EnglishChecked() const { return RadioButton1->isChecked(); }
bool TForm6::CzechChecked() const { return RadioButton2->isChecked(); }

QString TForm6::Translated(const char* context, const char* text) const {
  // Czech text comes only when Czech is checked and English is not; the loaded translation is read
  // directly, so this works before installation.
  if (!CzechChecked() || EnglishChecked()) return QString::fromUtf8(text);
  const QString czech = czech_.translate(context, text);
  // A text the translation lacks comes back empty, and the source text is used in its place.
  return czech.isEmpty() ? QString::fromUtf8(text) : czech;
}

void TForm6::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QWidget::keyPressEvent(event);
    return;
  }
  auto* focused = qobject_cast<QPushButton*>(focusWidget());
  (focused ? focused : Button1)->click();
}

void TForm6::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // up_, when set, hears true on every show and false on every hide.
  if (up_) up_(true);
}

void TForm6::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (up_) up_(false);
}

void TForm6::closeEvent(QCloseEvent* event) {
  event->accept();
  // Closing this window ends the whole application, not just the chooser.
  QCoreApplication::quit();
}

}  // namespace forms
