// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The kept game is written behind the window thread, so a test waits for its file.
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <exception>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "forms/shell/record_commands.h"
#include "game/record_files.h"
#include "record/game_record.h"

namespace kb_test {

// Whether the kept file comes to hold a record that `wanted` takes, or (for no predicate) to be
// gone, within ten seconds. The writer may replace or remove the file between two looks at it:
// a read that fails then is one more look that did not see it yet.
inline bool KeptFileComes(const std::function<bool(const record::GameRecord&)>& wanted) {
  const auto holds = [&] {
    if (!QFile::exists(QString::fromStdString(forms::KeptGameFile()))) return !wanted;
    try {
      const auto kept = game::ReadRecordFile(forms::KeptGameFile());
      return wanted && std::holds_alternative<record::GameRecord>(kept) &&
             wanted(std::get<record::GameRecord>(kept));
    } catch (const std::exception&) {
      return false;
    }
  };
  QElapsedTimer clock;
  clock.start();
  while (!holds() && clock.elapsed() < 10000) QTest::qWait(5);
  return holds();
}

// The same for a file holding `moves`, or (for none) gone.
inline bool KeptFileComesTo(const std::optional<std::vector<record::RecordedMove>>& moves) {
  if (!moves) return KeptFileComes(nullptr);
  return KeptFileComes([&](const record::GameRecord& kept) { return kept.moves == *moves; });
}

}  // namespace kb_test
