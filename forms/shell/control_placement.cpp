// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/shell/control_placement.h"

#include "forms/status_bar_widget.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>

namespace forms {

QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& r) {
  auto* label = new QLabel(parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(r);
  // Runs after setGeometry, so the text's size replaces r's size and only r's position remains.
  SetCaption(label, text);
  return label;
}

QLabel* AddWrappingLabel(QWidget* parent, const QString& text, const QRect& r) {
  auto* label = new QLabel(parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Word wrap is switched on before SetCaption, so SetCaption keeps the width and takes its height
  // from heightForWidth.
  label->setWordWrap(true);
  label->setGeometry(r);
  SetCaption(label, text);
  return label;
}

void SetCaption(QLabel* label, const QString& text) {
  label->setText(text);
  if (label->wordWrap())
    label->resize(label->width(), label->heightForWidth(label->width()));
  else
    label->resize(label->sizeHint());
}

QLabel* AddPicture(QWidget* parent, const QString& resource, const QRect& r, bool stretched) {
  auto* picture = new QLabel(parent);
  picture->setGeometry(r);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // When stretched, the picture fills r. Otherwise it is drawn at its own size in the top-left
  // corner.
  picture->setScaledContents(stretched);
  const QPixmap pixmap(resource);
  if (!pixmap.isNull()) picture->setPixmap(pixmap);
  return picture;
}

QPushButton* AddButton(QWidget* parent, const QString& text, const QRect& r) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(r);
  return button;
}

QRadioButton* AddRadioButton(QWidget* parent, const QString& text, const QRect& r) {
  auto* button = new QRadioButton(text, parent);
  button->setGeometry(r);
  return button;
}

platform::Rect BoardPanelRect(int clientWidth, int clientHeight, int width, int height) {
  const int left = (clientWidth - width) / 2;
  // Two status bar heights are taken off before centring vertically. Integer division rounds down:
  // a client 501 wide with a panel of 300 gives left 100. A panel larger than the client gives a
  // negative offset.
  const int top = (clientHeight - height - 2 * StatusBarWidget::kHeight) / 2;
  return {left, top, left + width, top + height};
}

void CentreOnScreen(QWidget* window) {
  // With no primary screen the window stays where it is. Subtracting its own centre from the
  // screen's centre gives the top-left corner.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    window->move(screen->availableGeometry().center() - window->rect().center());
}

}  // namespace forms
