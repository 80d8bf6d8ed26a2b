// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arena/game_records.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include "computer/levels.h"
#include "record/record_file.h"

namespace arena {

namespace {

// The time now in UTC, as a record gives its date.
std::string Now() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  // gmtime_r writes into the local tm rather than a shared static one, so match threads writing
  // records at the same time do not clash.
  gmtime_r(&now, &utc);
  char text[32];
  // For a four-digit year this format gives 20 characters, well inside the buffer.
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
  return text;
}

}  // namespace

std::string RecordName(const PlayerSpec& player) {
  std::string name = player.Name();
  // Only names that computer::LevelNamed knows get their first letter raised. An engine's name
  // never does, even one that spells a level.
  if (!player.IsEngine() && computer::LevelNamed(name))
    name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

record::GameRecord MatchGameRecord(const MatchSettings& s, int game, const rules::Position& start,
                                   const std::vector<rules::Move>& moves, rules::Outcome outcome) {
  const bool aBlue = game % 2 == 0;
  record::GameRecord r;
  r.start = start;
  r.program = "kb-arena";
  r.date = Now();
  // Index 0 holds Blue's name, which the lookup by pos.ToMove() below relies on. Even games give A
  // Blue.
  r.players = {RecordName(aBlue ? s.a : s.b), RecordName(aBlue ? s.b : s.a)};
  rules::Position pos = start;
  for (const rules::Move m : moves) {
    // Replaying from the opening gives each move its mover and that mover's name before the move
    // passes the turn.
    r.moves.push_back({m, pos.ToMove(), r.players[pos.ToMove()], false});
    pos.Play(m);
  }
  if (!pos.IsOver()) r.declared = outcome;
  return r;
}

std::string RecordPath(const MatchSettings& s, int game) {
  char name[32];
  // Numbering starts at 1, so game 0 becomes game-0001.kbrec.
  std::snprintf(name, sizeof name, "game-%04d.kbrec", game + 1);
  return s.recordsFolder + "/" + name;
}

void WriteGameRecord(const MatchSettings& s, int game, const rules::Position& start,
                     const std::vector<rules::Move>& moves, rules::Outcome outcome) {
  const std::string path = RecordPath(s, game);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << record::WriteRecord(MatchGameRecord(s, game, start, moves, outcome));
  // Closing first flushes the stream, so a failed last write also sets the state checked next.
  file.close();
  if (!file) throw std::runtime_error("cannot write the record file '" + path + "'");
}

}  // namespace arena
