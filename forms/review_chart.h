// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The review's chart: the computer's evaluation of each position of a game, in bubbles from
// Blue's side, over the moves. The move axis counts in whole moves, with as many labels as
// its width shows apart, from a handful of moves to the longest games.
#include <QChartView>
#include <cstddef>

class QLineSeries;
class QValueAxis;

namespace forms {

// The step between the move axis's labels: the smallest of 1, 2, 5, 10, 20, 50, ... moves
// that puts no more than `intervals` steps on an axis of `moves` (at least one step).
int MoveAxisStep(std::size_t moves, int intervals);

class ReviewChart : public QChartView {
  Q_OBJECT
 public:
  ReviewChart(std::size_t moves, QWidget* parent);

  // The value of the position before move `ply` (after the last for the number of moves),
  // in hundredths of a bubble from Blue's side; the value axis widens to show it.
  void Add(std::size_t ply, int blueValue);

  QLineSeries* Evaluation = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  const std::size_t moves_;
  QValueAxis* valueAxis_ = nullptr;
  QValueAxis* moveAxis_ = nullptr;
};

}  // namespace forms
