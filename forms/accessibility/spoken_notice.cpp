// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/accessibility/spoken_notice.h"

#include "forms/accessibility/board_accessible.h"

namespace forms {

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent) {
  InstallAccessibleFactory();
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  hide();
}

void SpokenNotice::Say(const QString& text) {
  hide();
  setAccessibleName(text);
  // Under a hidden window it comes up with the window.
  show();
}

}  // namespace forms
