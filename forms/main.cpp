// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Kalmex Bubbles: start-up. All windows are created hidden; the language chooser comes up
// first, and the game already runs behind it. A saved game named on the command line opens
// once the language is chosen; an engine named there starts at once.
#include <QFileInfo>
#include <cstdio>

#include "forms/language_chooser.h"
#include "forms/shell/application.h"
#include "forms/shell/command_line.h"
#include "forms/shell/dialogs.h"
#include "forms/shell/fonts.h"
#include "forms/shell/program_windows.h"

namespace {
// The join code's line from standard input (--code -): a short line, read before any window.
QString ReadCodeLine() {
  char buffer[128] = {};
  if (!std::fgets(buffer, sizeof buffer, stdin)) return {};
  return QString::fromUtf8(buffer).trimmed();
}

int PrintAndEnd(const forms::CommandLine& line) {
  std::fputs(line.message->toLocal8Bit().constData(), line.exitCode == 0 ? stdout : stderr);
  return line.exitCode;
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationVersion(QStringLiteral(KB_VERSION));
  if (forms::AsksOnlyToPrint(argc, argv)) {
    // Printed without a window system, so that it works in any terminal. A fault may come from
    // a Qt option (-platform ...), which only the application object below takes out.
    QCoreApplication printing(argc, argv);
    const forms::CommandLine line = forms::ParseCommandLine(QCoreApplication::arguments());
    if (line.message && line.exitCode == 0) return PrintAndEnd(line);
  }
  forms::KbApplication app(argc, argv);
  const forms::CommandLine line = forms::ParseCommandLine(QCoreApplication::arguments());
  if (line.message) return PrintAndEnd(line);

  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setFont(forms::DialogFont());
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/app_icon_256.png")));
  // The menu entry's name (packaging/<id>.desktop): on Wayland the desktop finds the game's
  // name and icon for its windows by it.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kalmexbubbles.kalmexbubbles"));
  forms::ProgramWindows windows(forms::DesktopDialogs());
  if (!line.blueEngine.isEmpty()) windows.Form1().UseEngine(line.blueEngine.toStdString(), rules::kBlue);
  if (!line.engine.isEmpty()) windows.Form1().UseEngine(line.engine.toStdString());
  // Named from where the program was started: the game makes its own folder current later.
  if (!line.savedGame.isEmpty())
    windows.OpenAfterLanguageChoice(QFileInfo(line.savedGame).absoluteFilePath().toStdString());
  if (line.hostPort != 0 || !line.join.isEmpty()) {
    const QString code = line.code == QStringLiteral("-") ? ReadCodeLine() : line.code;
    windows.NetworkAfterLanguageChoice([line, code](forms::TForm1& form) {
      if (line.hostPort != 0) form.HostAtOnce(line.hostPort, code, !line.savedGame.isEmpty());
      else form.JoinAtOnce(line.join, code);
    });
  }
  windows.Form6().show();
  return QApplication::exec();
}
