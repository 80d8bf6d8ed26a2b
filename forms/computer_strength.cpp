// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/computer_strength.h"

#include <QCoreApplication>
#include <QSettings>
#include <string>

namespace forms {

namespace {
constexpr const char* kKey = "computer/strength";

QSettings Settings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kalmex-bubbles"),
                   QStringLiteral("kalmex-bubbles"));
}
}  // namespace

QString LevelCaption(engine::Level level) {
  static const char* const captions[] = {
      QT_TRANSLATE_NOOP("forms::ComputerStrength", "Easy"), QT_TRANSLATE_NOOP("forms::ComputerStrength", "Normal"),
      QT_TRANSLATE_NOOP("forms::ComputerStrength", "Hard"), QT_TRANSLATE_NOOP("forms::ComputerStrength", "Expert")};
  return QCoreApplication::translate("forms::ComputerStrength", captions[static_cast<int>(level)]);
}

engine::Level StoredStrength() {
  const std::string name = Settings().value(kKey).toString().toStdString();
  // Anything but a known name (nothing stored yet, a hand-edited file) plays Normal.
  return engine::LevelNamed(name).value_or(engine::Level::Normal);
}

void StoreStrength(engine::Level level) {
  Settings().setValue(kKey, QString::fromUtf8(engine::LevelName(level).data(), qsizetype(engine::LevelName(level).size())));
}

}  // namespace forms
