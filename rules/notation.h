// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Cells and moves as people read and type them. Columns are letters from the left ('a' ...
// 's'), rows numbers from the bottom, so `a1` is the bottom-left cell, as on a chessboard. A
// clone is written as its target (`c3`: whichever neighbouring bubble makes it, the position
// is the same), a jump as its bubble and its target (`a1c3`).
#include <optional>
#include <string>
#include <string_view>

#include "rules/board_shape.h"
#include "rules/move.h"
#include "rules/types.h"

namespace rules {

// "c3" for a cell of the board.
std::string CellName(Cell cell, const BoardShape& shape);
// The cell a name gives on the board: a letter of its columns, then its row without leading
// zeros; capitals are taken too. Nothing when the text is no such name.
std::optional<Cell> CellNamed(std::string_view text, const BoardShape& shape);

// "c3" for a clone, "a1c3" for a jump.
std::string MoveText(Move move, const BoardShape& shape);
// The move a text gives on the board: a target alone (a clone by any neighbouring bubble), or
// two cells one step apart (a clone by the first) or two steps apart (a jump). Nothing when
// the text is no such move; whether the move is legal in a position is not looked at.
std::optional<Move> MoveNamed(std::string_view text, const BoardShape& shape);

}  // namespace rules
