// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Record files: a game's record as UTF-8 text a person can read (docs/RECORDS.md). The first
// line names the format, header lines "Key: value" follow, then "Moves:", one move a line in
// the cell notation, and "End." as the last line, so that a file cut short is told from a
// finished one. Reading checks the whole text, every move replayed, before it gives a record.
#include <string>
#include <string_view>
#include <variant>

#include "record/game_record.h"

namespace record {

inline constexpr std::string_view kRecordFirstLine = "Kalmex Bubbles record 1";

// What is wrong with a text that is refused, as the reader found it.
enum class Fault {
  NotARecord,       // the first line is not kRecordFirstLine
  NotText,          // bytes that are no UTF-8 text, or a control character
  BadHeader,        // a header line that is not "Key: value"
  UnknownHeader,    // a header the format does not have
  RepeatedHeader,   // a header given twice
  BadBoard,         // a board size that is not 3…19 × 3…12 written "7x7"
  NoBoard,          // the moves begin before the board size is given
  BadStart,         // a starting position that does not fit the board
  BadToMove,        // "To move" neither Blue nor Green, or given without a starting position
  BadRound,         // a round that is not a number from 1
  BadResult,        // a result the format does not have
  WrongResult,      // a result that the moves do not lead to
  BadMoveLine,      // a move line that is not "12. c3 Blue Person"
  WrongNumber,      // a move number out of turn
  NoSuchMove,       // a move text that names no move on this board (a cell off it, say)
  WrongColour,      // the colour is not the one to move
  IllegalMove,      // a move the rules do not allow here
  MoveAfterEnd,     // a move after the game has ended
  Truncated,        // the text ends before "End."
  TextAfterEnd,     // anything but empty lines after "End."
};

struct Refusal {
  int line = 0;      // 1 for the first line
  Fault fault = Fault::NotARecord;
  std::string text;  // the part of the line at fault, as far as it can be shown
  bool operator==(const Refusal&) const = default;
};

using RecordOrRefusal = std::variant<GameRecord, Refusal>;

// The record as text. Player names are written on one line: a line break or other control
// character in one becomes a space.
std::string WriteRecord(const GameRecord& game);
// The record the text holds, or why it is refused.
RecordOrRefusal ParseRecord(std::string_view text);
// Whether the bytes begin as a record file does (the first line), to tell one from a saved game.
bool LooksLikeRecord(std::string_view bytes);

// Why a fault is refused, in English, with %1 where the text at fault goes.
std::string ReasonText(Fault fault);
// "line 12: ..." in English, for programs without windows and for tests.
std::string Describe(const Refusal& refusal);

// How the file names a result: "Blue wins", "Green wins", "Draw".
std::string_view OutcomeName(rules::Outcome outcome);
// The board as the "Start" header writes it: rows from the top, '/' between them, 'B' Blue,
// 'G' Green, '.' empty.
std::string BoardText(const rules::Position& position);
// The position such a text gives on a board of the size (one the rules allow), with the player
// to move; or the part of the text at fault.
std::variant<rules::Position, std::string> ReadBoardText(std::string_view text, int columns, int rows,
                                                         rules::Player toMove);

// Whether a line is UTF-8 text without control characters (a tab is let through).
bool IsText(std::string_view line);
// Whether the player to move may make the move: its target empty, its bubble the mover's (a
// clone without one needs a bubble of the mover's next to the target).
bool Legal(const rules::Position& p, rules::Move m);

}  // namespace record
