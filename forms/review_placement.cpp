// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/review_placement.h"

#include <algorithm>
#include <array>
#include <optional>

namespace forms {

namespace {

enum class Side { Right, Left, Below, Above };
constexpr std::array kSides{Side::Right, Side::Left, Side::Below, Side::Above};

// The part of the screen on one side of `inner`, the full height or width of the screen.
QRect Room(const QRect& screen, const QRect& inner, Side side) {
  switch (side) {
    case Side::Right: return QRect(QPoint(inner.right() + 1, screen.top()), screen.bottomRight()) & screen;
    case Side::Left: return QRect(screen.topLeft(), QPoint(inner.left() - 1, screen.bottom())) & screen;
    case Side::Below: return QRect(QPoint(screen.left(), inner.bottom() + 1), screen.bottomRight()) & screen;
    case Side::Above: return QRect(screen.topLeft(), QPoint(screen.right(), inner.top() - 1)) & screen;
  }
  return {};
}

int Clamped(int value, int low, int high) { return std::max(low, std::min(value, high)); }

// The window in `room` on `side` of what it stands beside, as big as the room allows up to
// `wanted`, touching that side and level with `main`'s top (or left) edge where the room
// allows; none when the room is smaller than `least`.
std::optional<QRect> PlaceIn(const QRect& room, Side side, const QRect& main, QSize wanted, QSize least) {
  const QSize size = wanted.boundedTo(room.size());
  if (room.isEmpty() || size.width() < least.width() || size.height() < least.height()) return std::nullopt;
  QRect r(QPoint(0, 0), size);
  const int x = Clamped(main.left(), room.left(), room.right() - size.width() + 1);
  const int y = Clamped(main.top(), room.top(), room.bottom() - size.height() + 1);
  switch (side) {
    case Side::Right: r.moveTopLeft({room.left(), y}); break;
    case Side::Left: r.moveTopLeft({room.right() - size.width() + 1, y}); break;
    case Side::Below: r.moveTopLeft({x, room.top()}); break;
    case Side::Above: r.moveTopLeft({x, room.bottom() - size.height() + 1}); break;
  }
  return r;
}

int Area(const QRect& r) { return r.isEmpty() ? 0 : r.width() * r.height(); }

// The roomiest place on a side of `inner` that holds the window; none when no side does.
std::optional<QRect> Beside(const QRect& screen, const QRect& inner, const QRect& main, QSize wanted, QSize least) {
  std::optional<QRect> best;
  for (const Side side : kSides)
    if (const auto r = PlaceIn(Room(screen, inner, side), side, main, wanted, least); r && (!best || Area(*r) > Area(*best)))
      best = r;
  return best;
}

// The window at its least where it covers the least of the board: at a corner of the screen
// or touching a side of the board, whichever hides fewer of its pixels.
QRect LeastOver(const QRect& screen, const QRect& board, QSize least) {
  const std::array xs{screen.left(), screen.right() - least.width() + 1, board.left() - least.width(), board.right() + 1};
  const std::array ys{screen.top(), screen.bottom() - least.height() + 1, board.top() - least.height(), board.bottom() + 1};
  std::optional<QRect> best;
  for (const int x : xs)
    for (const int y : ys) {
      const QRect r(QPoint(Clamped(x, screen.left(), screen.right() - least.width() + 1),
                           Clamped(y, screen.top(), screen.bottom() - least.height() + 1)),
                    least);
      if (!best || Area(r & board) < Area(*best & board)) best = r;
    }
  return *best;
}

}  // namespace

QRect ReviewPlace(const QRect& screen, const QRect& main, const QRect& board, QSize wanted, QSize least) {
  least = least.boundedTo(screen.size());
  wanted = wanted.expandedTo(least);
  if (const auto r = Beside(screen, main, main, wanted, least)) return *r;
  if (const auto r = Beside(screen, board, main, wanted, least)) return *r;
  return LeastOver(screen, board, least);
}

}  // namespace forms
