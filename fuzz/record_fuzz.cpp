// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds raw bytes to the record reader that Open record, the command line and Continue last
// game use. A refusal must name a line of the text; a record that is accepted must replay to
// a position, be written again as text that reads back as the same record, and say the
// result the rules give when its game is over.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "record/record_file.h"

using fuzz_check::Expect;

namespace {

int LineCount(std::string_view text) {
  int lines = 1;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) lines += text[i] == '\n';
  return lines;
}

void CheckAccepted(const record::GameRecord& game) {
  rules::Position p = game.start;
  for (const record::RecordedMove& m : game.moves) {
    Expect(!p.IsOver(), "a move after the end of the game");
    Expect(m.by == p.ToMove(), "a move by the player not to move");
    Expect(p.Owner(m.move.to) == rules::kNoOwner, "a move onto a bubble");
    p.Play(m.move);
  }
  if (p.IsOver()) Expect(game.Result() == p.Result(), "a finished game with another result");
  const auto again = record::ParseRecord(record::WriteRecord(game));
  Expect(std::holds_alternative<record::GameRecord>(again), "a record written again is refused");
  const record::GameRecord& back = std::get<record::GameRecord>(again);
  Expect(back.start == game.start && back.moves == game.moves && back.players == game.players &&
             back.Result() == game.Result(),
         "a record written again reads back as another");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const record::RecordOrRefusal read = record::ParseRecord(text);
  if (const auto* refusal = std::get_if<record::Refusal>(&read)) {
    Expect(refusal->line >= 1 && refusal->line <= LineCount(text), "a refusal names no line of the text");
    Expect(!record::Describe(*refusal).empty(), "a refusal without a reason");
    return 0;
  }
  CheckAccepted(std::get<record::GameRecord>(read));
  return 0;
}
