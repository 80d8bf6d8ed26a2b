// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The words of the engine protocol, written and read the same way by both sides: the
// position line, the engine's answers, and the checks that an engine's line is one the
// protocol knows. Cells are named by column and row, counted from 0 at the top-left.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/position.h"

namespace protocol {

// The words of a line, split at runs of spaces.
std::vector<std::string_view> Words(std::string_view line);

// "position C R CELLS SIDE": the cells row by row, '.' empty, 'b' Blue, 'g' Green, then the
// player to move, 'b' or 'g'.
std::string PositionLine(const rules::Position& pos);
// The position of the words after "position"; nothing when they do not make one.
std::optional<rules::Position> ParsePosition(const std::vector<std::string_view>& words);

// "bestmove X1 Y1 X2 Y2" for a move of the player to move in `pos` (a clone without a source
// from its first neighbouring bubble), "bestmove none" for none.
std::string BestMoveLine(const rules::Position& pos, const std::optional<rules::Move>& move);
// The move an engine's "bestmove" line names, with its source, if it is a legal move in `pos`:
// from a bubble of the player to move to an empty cell one step away (a clone) or two (a jump).
std::optional<rules::Move> ParseBestMove(const rules::Position& pos, const std::vector<std::string_view>& words);

// A whole decimal number from `low` to `high`.
std::optional<long long> ParseNumber(std::string_view text, long long low, long long high);

// Whether every character is printable ASCII (spaces included): anything else in an engine's
// line is garbage.
bool IsPrintableAscii(std::string_view line);
// A line as it may be quoted in a message: shortened, with anything unprintable as \xNN.
std::string Quoted(std::string_view line);

}  // namespace protocol
