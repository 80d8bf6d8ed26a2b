// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/shell/computer_strength.h"

#include <QCoreApplication>
#include <string>

#include "forms/shell/settings.h"

namespace forms {

QString LevelCaption(computer::Level level) {
  static const char* const captions[] = {
      QT_TRANSLATE_NOOP("forms::ComputerStrength", "Easy"), QT_TRANSLATE_NOOP("forms::ComputerStrength", "Normal"),
      QT_TRANSLATE_NOOP("forms::ComputerStrength", "Hard"), QT_TRANSLATE_NOOP("forms::ComputerStrength", "Expert")};
  return QCoreApplication::translate("forms::ComputerStrength", captions[static_cast<int>(level)]);
}

computer::Level StoredStrength() {
  const std::string name = ReadStrengthName().toStdString();
  // Anything but a known name (nothing stored yet, a hand-edited file) plays Normal.
  return computer::LevelNamed(name).value_or(computer::Level::Normal);
}

void StoreStrength(computer::Level level) {
  const std::string_view name = computer::LevelName(level);
  WriteStrengthName(QString::fromLatin1(name.data(), qsizetype(name.size())));
}

}  // namespace forms
