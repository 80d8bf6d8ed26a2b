// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/review_window.h"

#include <QBrush>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "forms/board_view.h"
#include "game/position_picture.h"
#include "rules/notation.h"

namespace forms {

namespace {

enum Column { kNumber, kPlayer, kMove, kTurned, kLoss, kBetter, kColumns };

constexpr QRgb kBadRow = 0xFFFFD8D8;  // a pale red behind a bad move

QString Bubbles(int hundredths) { return QString::number(hundredths / 100.0, 'f', 1); }

}  // namespace

ReviewWindow::ReviewWindow(const record::GameRecord& record, const engine::ImageLists& lists, BoardView& board,
                           QWidget* parent, computer::ReviewSettings settings)
    : QWidget(parent, Qt::Window),
      record_(record),
      lists_(lists),
      board_(&board),
      judged_(record.moves.size()),
      values_(record.moves.size() + 1),
      worker_(settings) {
  setObjectName("ReviewWindow");
  setAttribute(Qt::WA_QuitOnClose, false);
  for (std::size_t ply = 0; ply <= record_.moves.size(); ++ply) positions_.push_back(record_.PositionAt(ply));

  Status = new QLabel(this);
  Status->setObjectName("reviewStatus");
  Progress = new QProgressBar(this);
  Progress->setObjectName("reviewProgress");
  Progress->setRange(0, int(positions_.size()));
  BuildMoveList();
  BuildChart();
  CancelButton = new QPushButton(this);
  CancelButton->setObjectName("reviewCancel");
  PlayFromButton = new QPushButton(this);
  PlayFromButton->setObjectName("reviewPlayFrom");
  PlayFromButton->setEnabled(false);
  CloseButton = new QPushButton(this);
  CloseButton->setObjectName("reviewClose");
  connect(CancelButton, &QPushButton::clicked, this, &ReviewWindow::CancelAnalysis);
  connect(PlayFromButton, &QPushButton::clicked, this, &ReviewWindow::PlayFromSelected);
  connect(CloseButton, &QPushButton::clicked, this, &ReviewWindow::close);

  auto* top = new QHBoxLayout;
  top->addWidget(Status, 1);
  top->addWidget(Progress, 1);
  top->addWidget(CancelButton);
  auto* middle = new QHBoxLayout;
  middle->addWidget(Moves, 1);
  middle->addWidget(Chart, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(PlayFromButton);
  bottom->addWidget(CloseButton);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addLayout(middle, 1);
  all->addLayout(bottom);
  resize(960, 440);
  RetranslateUi();
  // Every column as wide as its heading or its widest text, so that the losses and the better
  // moves show without scrolling sideways.
  for (int column = 0; column < kColumns; ++column) Moves->resizeColumnToContents(column);

  std::vector<rules::Move> moves;
  for (const record::RecordedMove& m : record_.moves) moves.push_back(m.move);
  worker_.Start(record_.start, std::move(moves), [this](const game::ReviewWorker::Report& r) { Reported(r); });
  ShowProgress();
  // The last position, where the game stands, is selected first: Up steps back from it.
  SelectPly(record_.moves.size());
  Moves->setFocus();
}

ReviewWindow::~ReviewWindow() { Leave(); }

void ReviewWindow::BuildMoveList() {
  Moves = new QTreeWidget(this);
  Moves->setObjectName("reviewMoves");
  Moves->setColumnCount(kColumns);
  Moves->setRootIsDecorated(false);
  Moves->setUniformRowHeights(true);
  Moves->setSelectionMode(QAbstractItemView::SingleSelection);
  Moves->header()->setStretchLastSection(true);
  for (std::size_t ply = 0; ply < positions_.size(); ++ply) {
    auto* item = new QTreeWidgetItem(Moves);
    for (int column : {kNumber, kTurned, kLoss}) item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    FillRow(ply);
  }
  // Up and Down, Home and End step through the list: each row selected shows its position.
  connect(Moves, &QTreeWidget::currentItemChanged, this, [this] { ShowSelected(); });
}

void ReviewWindow::BuildChart() {
  Evaluation = new QLineSeries;
  Evaluation->setObjectName("reviewEvaluation");
  auto* chart = new QChart;
  chart->addSeries(Evaluation);
  chart->legend()->hide();
  chart->setDropShadowEnabled(false);
  moveAxis_ = new QValueAxis;
  moveAxis_->setRange(0, std::max<qreal>(1, qreal(record_.moves.size())));
  moveAxis_->setLabelFormat("%d");
  valueAxis_ = new QValueAxis;
  valueAxis_->setRange(-1, 1);
  chart->addAxis(moveAxis_, Qt::AlignBottom);
  chart->addAxis(valueAxis_, Qt::AlignLeft);
  Evaluation->attachAxis(moveAxis_);
  Evaluation->attachAxis(valueAxis_);
  Chart = new QChartView(chart, this);
  Chart->setObjectName("reviewChart");
  Chart->setRenderHint(QPainter::Antialiasing);
  Chart->setMinimumSize(320, 240);
}

void ReviewWindow::FillRow(std::size_t ply) {
  QTreeWidgetItem* item = Moves->topLevelItem(int(ply));
  if (ply == record_.moves.size()) {
    item->setText(kMove, tr("end"));
    return;
  }
  const record::RecordedMove& m = record_.moves[ply];
  const rules::BoardShape& shape = positions_[ply].Shape();
  const QString colour = m.by == rules::kBlue ? tr("Blue") : tr("Green");
  item->setText(kNumber, QString::number(ply + 1) + ".");
  item->setText(kPlayer, m.player.empty() ? colour : colour + " (" + QString::fromStdString(m.player) + ")");
  item->setText(kTurned, QString::number((positions_[ply + 1].Bubbles(m.by) & positions_[ply].Bubbles(rules::Opponent(m.by))).Count()));
  const std::optional<computer::MoveJudgement>& j = judged_[ply];
  const bool bad = j && j->Bad();
  item->setText(kMove, QString::fromStdString(rules::MoveText(m.move, shape)) + (bad ? "?" : ""));
  item->setText(kLoss, j ? Bubbles(j->Loss()) : QString());
  item->setText(kBetter, bad ? QString::fromStdString(rules::MoveText(j->best, shape)) : QString());
  for (int column = 0; column < kColumns; ++column)
    item->setBackground(column, bad ? QBrush(QColor::fromRgb(kBadRow)) : QBrush());
}

void ReviewWindow::Reported(const game::ReviewWorker::Report& report) {
  if (report.judgement) judged_[report.index] = report.judgement;
  values_[report.index] = report.blueValue;
  reported_ = report.index + 1;
  FillRow(report.index);
  const qreal value = report.blueValue / 100.0;
  Evaluation->append(qreal(report.index), value);
  const qreal reach = std::max({valueAxis_->max(), -valueAxis_->min(), std::ceil(std::abs(value))});
  valueAxis_->setRange(-reach, reach);
  if (SelectedPly() == report.index) ShowSelected();
  ShowProgress();
}

std::optional<std::size_t> ReviewWindow::SelectedPly() const {
  const int row = Moves->indexOfTopLevelItem(Moves->currentItem());
  if (row < 0) return std::nullopt;
  return std::size_t(row);
}

void ReviewWindow::SelectPly(std::size_t ply) { Moves->setCurrentItem(Moves->topLevelItem(int(ply))); }

void ReviewWindow::ShowSelected() {
  const std::optional<std::size_t> ply = SelectedPly();
  PlayFromButton->setEnabled(ply.has_value());
  if (!ply || !board_) return;
  const rules::Position& pos = positions_[*ply];
  std::optional<rules::Move> played, better;
  if (*ply < record_.moves.size()) {
    played = rules::WithSource(pos, record_.moves[*ply].move);
    if (const auto& j = judged_[*ply]; j && j->best != j->played) better = rules::WithSource(pos, j->best);
  }
  picture_ = game::PositionPicture(pos, lists_);
  board_->ShowOther(&picture_, played, better, &pos.Shape());
}

void ReviewWindow::PlayFromSelected() {
  const std::optional<std::size_t> ply = SelectedPly();
  if (!ply) return;
  Leave();
  if (OnPlayFrom) OnPlayFrom(*ply);
  close();
}

void ReviewWindow::CancelAnalysis() {
  if (!worker_.Running()) return;
  worker_.Stop();
  cancelled_ = true;
  ShowProgress();
}

void ReviewWindow::ShowProgress() {
  Progress->setValue(int(reported_));
  CancelButton->setEnabled(worker_.Running());
  if (worker_.Running())
    Status->setText(tr("Judging the moves: %1 of %2").arg(reported_).arg(positions_.size()));
  else if (cancelled_)
    Status->setText(tr("Judging cancelled after %1 of %2").arg(reported_).arg(positions_.size()));
  else
    Status->setText(tr("Every move judged"));
}

void ReviewWindow::Leave() {
  worker_.Stop();
  if (board_) board_->ShowOther(nullptr);
}

void ReviewWindow::closeEvent(QCloseEvent* event) {
  Leave();
  event->accept();
}

void ReviewWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

void ReviewWindow::RetranslateUi() {
  setWindowTitle(tr("Review"));
  Moves->setHeaderLabels({tr("No."), tr("Player"), tr("Move"), tr("Turned"), tr("Loss"), tr("Better move")});
  for (std::size_t ply = 0; ply < positions_.size(); ++ply) FillRow(ply);
  Chart->chart()->setTitle(tr("Evaluation in bubbles, from Blue's side"));
  CancelButton->setText(tr("&Cancel"));
  PlayFromButton->setText(tr("&Play from here"));
  CloseButton->setText(tr("C&lose"));
  ShowProgress();
}

}  // namespace forms
