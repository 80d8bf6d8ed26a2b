// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Configuration > Shapes as well as colours, and Configuration > Animations: the menu items,
// the choices remembered between runs, and the game told of them.
#include <QObject>
#include <array>

#include "game/game_in_progress.h"

class QAction;
class QActionGroup;
class QMenu;

namespace forms {

class DisplayOptions : public QObject {
  Q_OBJECT
 public:
  // Adds the items to `menu`, checked as chosen in the last run, and applies those choices to
  // the game. The captions come from RetranslateUi.
  DisplayOptions(QMenu& menu, game::GameInProgress& game, QObject* parent);
  void RetranslateUi();

 private:
  void ShowShapes(bool on);
  void ChooseAnimations(game::Animations animations);

  game::GameInProgress& game_;
  // The items under their object names: Green's marks and the dotted jump targets; the
  // submenu of the three exclusive animation settings, in the order of game::Animations.
  QAction* Shapesandcolours1 = nullptr;
  QMenu* Animations1 = nullptr;
  QActionGroup* animationsGroup_ = nullptr;
  std::array<QAction*, 3> AnimationItems{};
};

}  // namespace forms
