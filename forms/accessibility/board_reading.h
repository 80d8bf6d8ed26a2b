// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What assistive technology reads from the board: its cells, one per square, by column and
// row, with the cell under the keyboard's cursor the focused one and a selected bubble's cell
// selected. The board view shows it; the main window supplies it.
#include <QString>
#include <optional>

#include "rules/types.h"

namespace forms {

class BoardReading {
 public:
  virtual ~BoardReading() = default;
  // 0 × 0 while there is no board.
  virtual int Columns() const = 0;
  virtual int Rows() const = 0;
  virtual QString CellName(rules::Cell cell) const = 0;
  virtual QString CellDescription(rules::Cell cell) const = 0;
  virtual bool CellSelected(rules::Cell cell) const = 0;
  virtual std::optional<rules::Cell> FocusedCell() const = 0;
  virtual QString BoardName() const = 0;
  virtual QString BoardDescription() const = 0;
};

}  // namespace forms
