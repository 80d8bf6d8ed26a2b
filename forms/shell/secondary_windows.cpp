// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/shell/secondary_windows.h"

#include <QEvent>
#include <algorithm>

namespace forms {

void SecondaryWindows::Add(QWidget& window) {
  windows_.emplace_back(&window);
  window.installEventFilter(this);
}

bool SecondaryWindows::AnyUp() const {
  return std::any_of(windows_.begin(), windows_.end(), [](const QPointer<QWidget>& w) { return w && w->isVisible(); });
}

bool SecondaryWindows::eventFilter(QObject* watched, QEvent* event) {
  // The program's own show and hide, not the window system's (minimising, another desktop).
  const QEvent::Type type = event->type();
  if (main_ && !event->spontaneous()) {
    if (type == QEvent::Show) main_->setEnabled(false);
    else if (type == QEvent::Hide) main_->setEnabled(!AnyUp());
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace forms
