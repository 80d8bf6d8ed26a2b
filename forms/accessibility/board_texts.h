// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the board says to a screen reader, in the language shown: its cells, its own name, what
// a move did, the result, hints and refusals. Sentences end with a full stop, so that they can
// be strung together as they are spoken.
#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <optional>

#include "rules/board_shape.h"
#include "rules/move.h"
#include "rules/types.h"

namespace forms {

class BoardTexts {
  Q_DECLARE_TR_FUNCTIONS(forms::BoardTexts)

 public:
  // What a selected bubble could do with a cell.
  enum class Target { None, Clone, Jump };

  static QString PlayerName(rules::Player player);
  // "Blue bubble", "Green bubble" or "empty", then what the cell is to the selected bubble and,
  // with the move preview, how many bubbles a move there turns.
  static QString Cell(std::uint8_t owner, Target target, std::optional<int> turns);
  // "c3: clone, turns 2": the move preview of a cell.
  static QString Preview(const QString& cell, Target target, int turns);
  // "Board 7 by 7, Blue to move. Blue 2, Green 2."; no player to move once the game is over.
  static QString Board(int columns, int rows, std::optional<rules::Player> toMove, int blue, int green);
  // How the board is played from the keyboard.
  static QString BoardHelp();

  // "Green jumps from g7 to e5 and turns 3 bubbles."
  static QString Move(rules::Player mover, rules::Move move, const rules::BoardShape& shape, int turned);
  // "Blue 10, Green 12."
  static QString Counts(int blue, int green);
  // "Blue to move."
  static QString ToMove(rules::Player player);
  // "Game over: Green wins, 12 to 10." or "Game over: a draw, 24 to 24."
  static QString Result(int blue, int green);
  // "Hint: jump from a1 to c3."
  static QString Hint(rules::Move move, const rules::BoardShape& shape);
  static QString Selected(const QString& cell);
  static QString Deselected();
  static QString OutOfReach();
  static QString NotMovable();
  static QString NothingPlayed();
};

}  // namespace forms
