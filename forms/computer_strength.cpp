// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/computer_strength.h"

#include <QCoreApplication>
#include <string>

#include "forms/settings.h"

namespace forms {

QString LevelCaption(engine::Level level) {
  static const char* const captions[] = {
      QT_TRANSLATE_NOOP("forms::ComputerStrength", "Easy"), QT_TRANSLATE_NOOP("forms::ComputerStrength", "Normal"),
      QT_TRANSLATE_NOOP("forms::ComputerStrength", "Hard"), QT_TRANSLATE_NOOP("forms::ComputerStrength", "Expert")};
  return QCoreApplication::translate("forms::ComputerStrength", captions[static_cast<int>(level)]);
}

engine::Level StoredStrength() {
  const std::string name = ReadStrengthName().toStdString();
  // Anything but a known name (nothing stored yet, a hand-edited file) plays Normal.
  return engine::LevelNamed(name).value_or(engine::Level::Normal);
}

void StoreStrength(engine::Level level) {
  const std::string_view name = engine::LevelName(level);
  WriteStrengthName(QString::fromLatin1(name.data(), qsizetype(name.size())));
}

}  // namespace forms
