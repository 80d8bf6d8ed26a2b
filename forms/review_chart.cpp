// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/review_chart.h"

#include <QChart>
#include <QLineSeries>
#include <QResizeEvent>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace forms {

namespace {

// A label of the move axis ("300") with room on either side, in pixels; and what the value
// axis, the margins and the frame take of the chart's width.
constexpr int kMoveLabelPitch = 50;
constexpr int kBesideTheMoveAxis = 90;

}  // namespace

int MoveAxisStep(std::size_t moves, int intervals) {
  intervals = std::max(1, intervals);
  for (std::size_t decade = 1;; decade *= 10)
    for (const std::size_t factor : {1, 2, 5})
      if (const std::size_t step = decade * factor; (moves + step - 1) / step <= std::size_t(intervals)) return int(step);
}

// The view is given its chart as it is made: a view made without one makes a chart of its own,
// which setChart would later let go of without deleting it.
ReviewChart::ReviewChart(std::size_t moves, QWidget* parent) : QChartView(new QChart, parent), moves_(moves) {
  Evaluation = new QLineSeries;
  Evaluation->setObjectName("reviewEvaluation");
  QChart* chart = this->chart();
  chart->addSeries(Evaluation);
  chart->legend()->hide();
  chart->setDropShadowEnabled(false);
  moveAxis_ = new QValueAxis;
  moveAxis_->setRange(0, std::max<qreal>(1, qreal(moves)));
  moveAxis_->setLabelFormat("%d");
  // Labels at whole moves only: from 0, a whole step apart.
  moveAxis_->setTickType(QValueAxis::TicksDynamic);
  moveAxis_->setTickAnchor(0);
  moveAxis_->setMinorTickCount(0);
  moveAxis_->setTickInterval(MoveAxisStep(moves, 10));
  valueAxis_ = new QValueAxis;
  valueAxis_->setRange(-1, 1);
  chart->addAxis(moveAxis_, Qt::AlignBottom);
  chart->addAxis(valueAxis_, Qt::AlignLeft);
  Evaluation->attachAxis(moveAxis_);
  Evaluation->attachAxis(valueAxis_);
  setObjectName("reviewChart");
  setRenderHint(QPainter::Antialiasing);
  setMinimumSize(240, 180);
}

void ReviewChart::Add(std::size_t ply, int blueValue) {
  const qreal value = blueValue / 100.0;
  Evaluation->append(qreal(ply), value);
  const qreal reach = std::max({valueAxis_->max(), -valueAxis_->min(), std::ceil(std::abs(value))});
  valueAxis_->setRange(-reach, reach);
}

void ReviewChart::resizeEvent(QResizeEvent* event) {
  moveAxis_->setTickInterval(MoveAxisStep(moves_, (event->size().width() - kBesideTheMoveAxis) / kMoveLabelPitch));
  QChartView::resizeEvent(event);
}

}  // namespace forms
