// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs GoogleTest inside a Qt application on the offscreen platform, with the program's
// windows created in their start-up order for every test that asks for them.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "forms/shell/application.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The windows look for data files in the user's and the system's data folders too: point
  // those at an empty folder, so that neither an installed copy nor the user's files are seen.
  QTemporaryDir dataFolders;
  qputenv("XDG_DATA_HOME", dataFolders.filePath("user").toLocal8Bit());
  qputenv("XDG_DATA_DIRS", dataFolders.filePath("system").toLocal8Bit());
  // The remembered options go there too, never into the user's own configuration.
  qputenv("XDG_CONFIG_HOME", dataFolders.filePath("config").toLocal8Bit());
  ::testing::InitGoogleTest(&argc, argv);
  forms::KbApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}
