// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one place that disables and enables the main window for the secondary windows (the
// new-game dialog, the high-score, game-over and rules windows, the About box). They come up
// without a modal loop, and the main window takes no input while any of them is up: it is
// disabled when one is shown and enabled again when the last one is hidden, by its button or
// its close box. A window that hands over to another (game over → high score) shows the next
// before it hides, so the main window stays disabled between them.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace forms {

class SecondaryWindows : public QObject {
 public:
  explicit SecondaryWindows(QWidget& main) : main_(&main) {}

  // From now on the main window waits while `window` is up.
  void Add(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool AnyUp() const;

  QPointer<QWidget> main_;
  std::vector<QPointer<QWidget>> windows_;
};

}  // namespace forms
