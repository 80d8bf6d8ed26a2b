// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/rules_window.h"

#include <QEvent>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStringDecoder>

#include "forms/language_chooser.h"
#include "forms/shell/application.h"
#include "forms/shell/control_placement.h"
#include "forms/shell/fonts.h"
#include "forms/shell/program_folder.h"
#include "platform/binary_file.h"

namespace forms {

namespace {
// Client area of the sizeable window, whose outer size is 373 × 401 with the classic frame.
constexpr int kClientWidth = 365;
constexpr int kClientHeight = 374;
}  // namespace

// The UTF-8 decoder is stateless, so hasError() covers the whole buffer. A single invalid sequence
// anywhere makes the whole file be decoded again as ISO-8859-2, not just the bad part.
QString DecodeRulesText(const std::string& bytes) {
  const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(view);
  if (utf8.hasError()) {
    QStringDecoder latin2("ISO-8859-2");
    text = latin2.decode(view);
  }
  // CR LF has to be replaced before lone CRs. In the other order, "a\r\nb" would become "a\n\nb"
  // and gain an empty line. In this order, "a\r\nb\rc" becomes "a\nb\nc".
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

TForm5::TForm5(const TForm6& chooser) : QWidget(nullptr, Qt::Window | kNoBorderIcons), chooser_(chooser) {
  setFont(DialogFont());
  resize(kClientWidth, kClientHeight);
  // Closing this window on its own never quits the application.
  setAttribute(Qt::WA_QuitOnClose, false);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(5, 5, 356, 331);
  Memo1->setFont(DialogFont(13));
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // The button starts with no text. RetranslateUi fills it in, and so must run only after both
  // Memo1 and Button1 exist.
  Button1 = AddButton(this, QString(), {145, 345, 75, 25});
  Button1->setObjectName(QStringLiteral("Button1"));
  connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
  RetranslateUi();
  // Runs after resize, so centring uses the window's final size.
  CentreOnScreen(this);
}

void TForm5::RetranslateUi() {
  setWindowTitle(tr("Game rules"));
  Button1->setText(tr("&OK"));
  Memo1->setAccessibleName(tr("Game rules"));
}

void TForm5::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

void TForm5::LoadMemo(const QString& fileName) {
  // Any exception from reading the file leaves this method. When it comes through showEvent,
  // Guarded reports it.
  Memo1->setPlainText(DecodeRulesText(platform::ReadWholeFile(DataFile(fileName))));
}

void TForm5::FormShow() {
  Memo1->clear();
  // English is checked first and wins. When neither language is checked, the memo stays empty
  // after the clear.
  if (chooser_.EnglishChecked()) {
    LoadMemo(QStringLiteral("rules_en.txt"));
    return;
  }
  if (chooser_.CzechChecked()) LoadMemo(QStringLiteral("rules_cz.txt"));
}

void TForm5::Button1Click() { hide(); }

void TForm5::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The base class runs first, so the window shows even if loading fails. Window-system
  // (spontaneous) show events, such as restoring a minimised window, don't reload the text. Only a
  // show the program asks for does.
  if (!event->spontaneous()) Guarded([this] { FormShow(); });
}

void TForm5::closeEvent(QCloseEvent* event) { event->accept(); }

}  // namespace forms
