// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/record_files.h"

#include "game/engine_program_player.h"
#include "platform/binary_file.h"

namespace game {

// A file that cannot be read is not caught here; its platform::EInOutError reaches the caller.
record::RecordOrRefusal ReadRecordFile(const std::string& path) {
  return record::ParseRecord(platform::ReadWholeFile(path));
}

void WriteRecordFile(const std::string& path, const record::GameRecord& game) {
  const std::string text = record::WriteRecord(game);
  platform::WriteFileAtomically(path, [&text](platform::BinaryFile& f) {
    f.Write(text.data(), text.size());
    f.Sync();
  });
}

bool IsRecordFile(const std::string& path) {
  try {
    // Only the first line's length plus two more bytes is read, so a large file is never read
    // whole; a read error gives false instead of throwing.
    return record::LooksLikeRecord(platform::ReadFileStart(path, record::kRecordFirstLine.size() + 2));
  } catch (const platform::EInOutError&) {
    return false;
  }
}

std::string LastPlayerOf(const record::GameRecord& game, rules::Player colour) {
  // Walking from the last move back, the first move by `colour` is its latest. With no such move,
  // even with an empty list, the name seated at the start is returned.
  for (auto m = game.moves.rbegin(); m != game.moves.rend(); ++m)
    if (m->by == colour) return m->player;
  return game.players[colour];
}

GamePlayer* PlayerNamed(GameInProgress& game, const std::string& name) {
  if (name == RecordName(game.Person())) return &game.Person();
  // The person is checked first, then the four levels by index, then each colour's engine program.
  // The first name that matches wins.
  for (int level = 0; level < 4; ++level) {
    GamePlayer& player = game.Level(computer::Level(level));
    if (name == RecordName(player)) return &player;
  }
  for (const rules::Player colour : {rules::kBlue, rules::kGreen})
    if (EngineProgramPlayer* engine = game.EngineProgram(colour); engine && name == RecordName(*engine)) return engine;
  return nullptr;
}

}  // namespace game
