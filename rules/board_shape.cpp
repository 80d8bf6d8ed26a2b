// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/board_shape.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace rules {

namespace {
constexpr int kMinColumns = 3, kMaxColumns = 19, kMinRows = 3, kMaxRows = 12;
// 17 column counts times 10 row counts give 170 sizes.
constexpr int kSizes = (kMaxColumns - kMinColumns + 1) * (kMaxRows - kMinRows + 1);
}  // namespace

const BoardShape& BoardShape::Of(int columns, int rows) {
  // An out-of-range size is clamped: Of(2, 20) gives the 3×12 shape.
  columns = std::clamp(columns, kMinColumns, kMaxColumns);
  rows = std::clamp(rows, kMinRows, kMaxRows);
  static std::array<std::once_flag, kSizes> built;
  static std::array<std::unique_ptr<const BoardShape>, kSizes> shapes;
  // The index is (columns − 3) × 10 + (rows − 3); 7×7 gives 44.
  const auto i = std::size_t((columns - kMinColumns) * (kMaxRows - kMinRows + 1) + rows - kMinRows);
  // call_once builds each size once even when threads race. Shapes are never freed, so the
  // references returned stay valid.
  std::call_once(built[i], [&] { shapes[i].reset(new BoardShape(columns, rows)); });
  return *shapes[i];
}

BoardShape::BoardShape(int columns, int rows) : columns_(columns), rows_(rows), wide_(columns, rows) {
  // Only boards of at most 64 cells get this, and Geometry<Bits64>() dereferences it.
  if (FitsIn64()) narrow_ = std::make_unique<const CellGeometry<Bits64>>(columns, rows);
}

int BoardShape::Distance(int a, int b) const {
  // The larger difference: cells (0, 0) and (2, 1) are 2 apart.
  return std::max(std::abs(X(a) - X(b)), std::abs(Y(a) - Y(b)));
}

}  // namespace rules
