// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/shell/display_options.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "forms/board/artwork.h"
#include "forms/shell/settings.h"

namespace forms {

namespace {
using game::Animations;

// Indexed together with kStoredNames and kItemNames. Entry i of each belongs to the same menu
// item, and the order must also match the captions set in RetranslateUi.
constexpr Animations kAnimations[] = {Animations::AsDesigned, Animations::Fast, Animations::None};
// The names the settings are remembered by, and the items' object names, in the same order.
const char* const kStoredNames[] = {"as-designed", "fast", "none"};
const char* const kItemNames[] = {"Animationsasdesigned1", "Animationsfast1", "Animationsnone1"};

// The setting remembered from the last run; anything unknown (nothing stored yet, a
// hand-edited file) is the design's.
std::size_t StoredAnimations() {
  // The result is an index into these tables, and 0 means AsDesigned.
  const QString name = ReadAnimationsName();
  for (std::size_t i = 0; i < std::size(kStoredNames); ++i)
    if (name == QLatin1String(kStoredNames[i])) return i;
  return 0;
}
}  // namespace

DisplayOptions::DisplayOptions(QMenu& menu, game::GameInProgress& game, QObject* parent)
    : QObject(parent), game_(game) {
  Shapesandcolours1 = menu.addAction(QString());
  Shapesandcolours1->setObjectName(QStringLiteral("Shapesandcolours1"));
  Shapesandcolours1->setCheckable(true);
  // Checked before the signal is connected, so restoring the setting doesn't write it back. While
  // unchecked, the game is left as it is.
  Shapesandcolours1->setChecked(ReadSetting(Setting::ShapesAsWellAsColours));
  if (Shapesandcolours1->isChecked()) ShowShapes(true);
  connect(Shapesandcolours1, &QAction::toggled, this, [this](bool on) {
    ShowShapes(on);
    WriteSetting(Setting::ShapesAsWellAsColours, on);
  });

  Animations1 = menu.addMenu(QString());
  Animations1->setObjectName(QStringLiteral("Animations1"));
  animationsGroup_ = new QActionGroup(this);
  // The loop runs over AnimationItems, so the three tables must hold at least that many entries.
  for (std::size_t i = 0; i < AnimationItems.size(); ++i) {
    QAction* item = Animations1->addAction(QString());
    item->setObjectName(QString::fromLatin1(kItemNames[i]));
    item->setCheckable(true);
    // An action group is exclusive by default, so checking one item unchecks the others.
    item->setActionGroup(animationsGroup_);
    // Connected to triggered, which fires only when the user chooses an item, not on setChecked.
    // That is why the stored choice is applied explicitly at the end of the constructor.
    connect(item, &QAction::triggered, this, [this, i] {
      ChooseAnimations(kAnimations[i]);
      WriteAnimationsName(QString::fromLatin1(kStoredNames[i]));
    });
    AnimationItems[i] = item;
  }
  const std::size_t stored = StoredAnimations();
  AnimationItems[stored]->setChecked(true);
  ChooseAnimations(kAnimations[stored]);
}

// The menu texts stay empty until this runs.
void DisplayOptions::RetranslateUi() {
  Shapesandcolours1->setText(tr("Shapes as well as colours"));
  Animations1->setTitle(tr("Animations"));
  AnimationItems[0]->setText(tr("As designed"));
  AnimationItems[1]->setText(tr("Fast"));
  AnimationItems[2]->setText(tr("None"));
}

void DisplayOptions::ShowShapes(bool on) {
  // Marked green bubbles when shapes are on, and plain ones otherwise.
  game_.UseShapes(on, LoadImageLists(on ? GreenBubbles::Marked : GreenBubbles::Plain));
}

void DisplayOptions::ChooseAnimations(Animations animations) { game_.SetAnimations(animations); }

}  // namespace forms
