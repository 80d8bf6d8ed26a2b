// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/status_bar.h"

namespace platform {

void StatusBarModel::SetPanelText(int panel, const std::string& text) {
  // at() throws std::out_of_range for a panel outside 0 to kPanels - 1.
  std::string& current = texts_.at(std::size_t(panel));
  if (current == text) return;
  current = text;
  // The listener is told only after the text is stored, and only when one is set.
  if (OnChange) OnChange(panel);
}

void StatusBarModel::SetColor(TColor c) {
  if (color_ == c) return;
  color_ = c;
  if (OnChange) OnChange(kColorChanged);
}

}  // namespace platform
