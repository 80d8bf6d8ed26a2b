// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The high-score tables, one for each strength of the computer: Normal's is Score.dat, which a
// game of two people enters too, and the others lie beside it (Score-easy.dat, Score-hard.dat,
// Score-expert.dat). Where they live is decided once, at start-up, so each is always written
// where it was read. Normal's table is read at start; the others when first needed, which
// creates the file with the default table.
#include <array>
#include <string>

#include "computer/levels.h"
#include "engine/score_table.h"

namespace forms {

class ScoreTables {
 public:
  // Decides where the tables live and reads Normal's; until then every path is empty.
  void Open();

  const std::string& PathOf(computer::Level level) const { return Entry(level).path; }
  // The level's table, read on first use. A damaged or unreadable file is reported and the
  // game goes on with the default table; the file is kept aside before the first save.
  engine::TScoreTable& Table(computer::Level level);
  // Sorts the level's table and writes it; a failed write propagates.
  void Save(computer::Level level);

 private:
  struct Slot {
    std::string path;
    engine::TScoreTable table{};
    bool read = false;
    bool unreadable = false;
  };
  Slot& Entry(computer::Level level) { return slots_[static_cast<std::size_t>(level)]; }
  const Slot& Entry(computer::Level level) const { return slots_[static_cast<std::size_t>(level)]; }
  std::array<Slot, 4> slots_;
};

}  // namespace forms
