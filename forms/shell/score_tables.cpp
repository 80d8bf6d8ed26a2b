// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/shell/score_tables.h"

#include "forms/shell/application.h"
#include "forms/shell/program_folder.h"
#include "platform/binary_file.h"

namespace forms {

namespace {
// Normal keeps the plain name, and each other level takes its LevelName. The name is built from
// data and size because a string_view need not end in a null.
QString FileNameOf(computer::Level level) {
  if (level == computer::Level::Normal) return QStringLiteral("Score.dat");
  const std::string_view name = computer::LevelName(level);
  return QStringLiteral("Score-%1.dat").arg(QString::fromLatin1(name.data(), qsizetype(name.size())));
}
}  // namespace

void ScoreTables::Open() {
  for (computer::Level level : {computer::Level::Easy, computer::Level::Normal, computer::Level::Hard, computer::Level::Expert})
    Entry(level).path = UserFile(FileNameOf(level));
  // Reading Normal's table now reports a problem with Score.dat at start-up. The other tables wait
  // for their first Table call.
  Table(computer::Level::Normal);
}

engine::TScoreTable& ScoreTables::Table(computer::Level level) {
  Slot& slot = Entry(level);
  // read is set before the load. A failed load is therefore reported only once, and the default
  // table stays in place for the rest of the run.
  if (slot.read) return slot.table;
  slot.read = true;
  try {
    slot.table = engine::LoadScoreTable(slot.path);
  } catch (const platform::EInOutError& error) {
    ReportException(error);
    // Every row of the table becomes the default record.
    slot.table.fill(engine::DefaultScoreRecord());
    slot.unreadable = true;
  }
  return slot.table;
}

void ScoreTables::Save(computer::Level level) {
  Slot& slot = Entry(level);
  // Through a symbolic link: the file it points to is what was unreadable.
  if (slot.unreadable && platform::EntryExists(platform::WriteTarget(slot.path))) engine::KeepAside(slot.path);
  // The flag is cleared before writing, so the file is kept aside only once, even if
  // SaveScoreTable throws and Save is called again.
  slot.unreadable = false;
  // Table(level) reads the file first if it was never read, so the table written is the one read,
  // or the default one.
  engine::SaveScoreTable(Table(level), slot.path);
}

}  // namespace forms
