// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/shell/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace forms {

namespace {
const QString kDataFolderName = QStringLiteral("kalmex-bubbles");

// The folder is a function-local static, so it exists from its first use. Empty means no override,
// and ProgramFolder then gives the executable's folder.
QString& FolderOverride() {
  static QString folder;
  return folder;
}

// This value has three states. nullopt lets ProgramFolderWritable probe the folder, while true or
// false answers at once without any probe.
std::optional<bool>& WritableOverride() {
  static std::optional<bool> decision;
  return decision;
}

// The data folder of an installed copy, relative to its bin folder.
QString InstalledDataFolder() {
  // For an executable in /usr/bin this gives /usr/share/kalmex-bubbles. cleanPath folds the ".."
  // away, so the isDir check and DataFile's candidates see a plain path.
  return QDir::cleanPath(QDir(ProgramFolder()).filePath(QStringLiteral("../share/") + kDataFolderName));
}
}  // namespace

QString ProgramFolder() {
  return FolderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : FolderOverride();
}

void SetProgramFolder(const QString& folder) { FolderOverride() = folder; }

std::string ProgramFile(const QString& name) { return QDir(ProgramFolder()).filePath(name).toStdString(); }

bool CanCreateFileIn(const QString& folder) {
  // A missing folder or a plain file fails here, before any file is created.
  if (!QFileInfo(folder).isDir()) return false;
  // QTemporaryFile replaces the XXXXXX with a unique suffix. Two copies probing at once get
  // different names, and no existing file is touched.
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".kalmex-bubbles-probe-XXXXXX")));
  return probe.open();  // removed again when the probe goes out of scope
}

bool ProgramFolderWritable() {
  // A test's decision wins over both checks below.
  if (WritableOverride()) return *WritableOverride();
  // An installed layout is refused even when its bin folder could take a file, as it can when
  // running as root.
  if (QFileInfo(InstalledDataFolder()).isDir()) return false;
  return CanCreateFileIn(ProgramFolder());
}

void SetProgramFolderWritable(std::optional<bool> decision) { WritableOverride() = decision; }

QString UserDataFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(kDataFolderName);
}

std::string UserFile(const QString& name) {
  if (ProgramFolderWritable()) return ProgramFile(name);
  const QString folder = UserDataFolder();
  QDir().mkpath(folder);  // a failure shows up as the file's own I/O error
  return QDir(folder).filePath(name).toStdString();
}

std::string DataFile(const QString& name) {
  QStringList candidates{QDir(ProgramFolder()).filePath(name), QDir(InstalledDataFolder()).filePath(name)};
  // The user's data folder first, then the system's (XDG_DATA_DIRS).
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
    candidates.append(QDir(folder).filePath(kDataFolderName + u'/' + name));
  // The first file that exists wins. A file beside the executable therefore shadows the installed
  // one, which in turn shadows those in the data folders.
  for (const QString& candidate : candidates)
    if (QFileInfo(candidate).isFile()) return candidate.toStdString();
  return ProgramFile(name);
}

QString SavedGamesFolder() {
  if (ProgramFolderWritable()) return ProgramFolder();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

}  // namespace forms
