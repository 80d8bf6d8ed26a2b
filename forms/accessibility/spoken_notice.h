// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A notice for screen readers alone: an empty, see-through widget whose accessible role is a
// notification named by its text. Each text it says comes up anew (hidden, renamed, shown), the
// change the desktop's readers speak once, wherever the focus is. It draws nothing and lets
// the mouse through, so the window looks and behaves as without it.
#include <QWidget>

namespace forms {

class SpokenNotice : public QWidget {
  Q_OBJECT
 public:
  explicit SpokenNotice(QWidget* parent);
  void Say(const QString& text);
  // The last text said.
  QString Text() const { return accessibleName(); }
};

}  // namespace forms
