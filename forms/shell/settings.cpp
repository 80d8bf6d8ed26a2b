// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/shell/settings.h"

#include <QSettings>
#include <QString>

namespace forms {

namespace {
// Each call makes a new QSettings, returned by value, with kalmex-bubbles as both organisation and
// application. Its pending changes are written out when it is destroyed.
QSettings Store() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("kalmex-bubbles"),
                   QStringLiteral("kalmex-bubbles"));
}

// Each Setting has its own key in the Configuration group.
QString Key(Setting which) {
  switch (which) {
    case Setting::LargePlayerTurn: return QStringLiteral("Configuration/LargePlayerTurn");
    case Setting::ShowLastMove: return QStringLiteral("Configuration/ShowLastMove");
    case Setting::ShapesAsWellAsColours: return QStringLiteral("Configuration/ShapesAsWellAsColours");
    case Setting::MovePreview: return QStringLiteral("Configuration/MovePreview");
    case Setting::ComputerPlaysBlue: return QStringLiteral("Configuration/ComputerPlaysBlue");
  }
  // A value outside the enumerators gets an empty key.
  return {};
}
}  // namespace

// A missing key yields the default false, so an option never chosen reads as off.
bool ReadSetting(Setting which) { return Store().value(Key(which), false).toBool(); }

void WriteSetting(Setting which, bool on) { Store().setValue(Key(which), on); }

// With no default given, a missing key yields an invalid QVariant, whose toString is empty.
QString ReadStrengthName() { return Store().value(QStringLiteral("Configuration/ComputerStrength")).toString(); }

void WriteStrengthName(const QString& name) { Store().setValue(QStringLiteral("Configuration/ComputerStrength"), name); }

QString ReadAnimationsName() { return Store().value(QStringLiteral("Configuration/Animations")).toString(); }

void WriteAnimationsName(const QString& name) { Store().setValue(QStringLiteral("Configuration/Animations"), name); }

// clear removes every key in this store, the remembered strength and animations setting included.
void ForgetSettings() { Store().clear(); }

}  // namespace forms
