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
constexpr int kSizes = (kMaxColumns - kMinColumns + 1) * (kMaxRows - kMinRows + 1);
}  // namespace

const BoardShape& BoardShape::Of(int columns, int rows) {
  columns = std::clamp(columns, kMinColumns, kMaxColumns);
  rows = std::clamp(rows, kMinRows, kMaxRows);
  static std::array<std::once_flag, kSizes> built;
  static std::array<std::unique_ptr<const BoardShape>, kSizes> shapes;
  const auto i = std::size_t((columns - kMinColumns) * (kMaxRows - kMinRows + 1) + rows - kMinRows);
  std::call_once(built[i], [&] { shapes[i].reset(new BoardShape(columns, rows)); });
  return *shapes[i];
}

BoardShape::BoardShape(int columns, int rows) : columns_(columns), rows_(rows), all_(Bits256::Lowest(columns * rows)) {
  for (std::size_t k = 0; k < 3; ++k) {
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < columns; ++x) {
        if (x < columns - int(k)) dropRight_[k].Set(CellAt(x, y));
        if (x >= int(k)) dropLeft_[k].Set(CellAt(x, y));
      }
  }
  for (int cell = 0; cell < Cells(); ++cell)
    for (int other = 0; other < Cells(); ++other) {
      const int d = Distance(cell, other);
      if (d == 1) near_[std::size_t(cell)].Set(other);
      if (d == 2) ring_[std::size_t(cell)].Set(other);
    }
}

int BoardShape::Distance(int a, int b) const {
  return std::max(std::abs(X(a) - X(b)), std::abs(Y(a) - Y(b)));
}

Bits256 BoardShape::Widen(const Bits256& cells, int reach) const {
  Bits256 wide = cells;
  for (int k = 1; k <= reach; ++k)
    wide |= ((cells & dropRight_[std::size_t(k)]) << k) | ((cells & dropLeft_[std::size_t(k)]) >> k);
  return wide;
}

Bits256 BoardShape::Grow1(const Bits256& cells) const {
  const Bits256 wide = Widen(cells, 1);
  return (wide | (wide << columns_) | (wide >> columns_)) & all_;
}

Bits256 BoardShape::Grow2(const Bits256& cells) const {
  const Bits256 wide = Widen(cells, 2);
  return (wide | (wide << columns_) | (wide >> columns_) | (wide << 2 * columns_) | (wide >> 2 * columns_)) & all_;
}

}  // namespace rules
