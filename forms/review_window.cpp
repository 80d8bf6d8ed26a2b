// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/review_window.h"

#include <QBrush>
#include <QChart>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "forms/board/board_view.h"
#include "forms/review_chart.h"
#include "forms/review_placement.h"
#include "game/position_picture.h"
#include "rules/notation.h"

namespace forms {

namespace {

// Indices of the move list's columns. kColumns is the count of columns and bounds every loop over
// them. The order must match the header labels set in RetranslateUi.
enum Column { kNumber, kPlayer, kMove, kTurned, kLoss, kBetter, kColumns };

constexpr QRgb kBadRow = 0xFFFFD8D8;  // a pale red behind a bad move

// The players as records name them, in the record's English whatever the language shown.
const char* const kRecordedPlayers[] = {
    QT_TRANSLATE_NOOP("forms::ReviewWindow", "Person"), QT_TRANSLATE_NOOP("forms::ReviewWindow", "Easy"),
    QT_TRANSLATE_NOOP("forms::ReviewWindow", "Normal"), QT_TRANSLATE_NOOP("forms::ReviewWindow", "Hard"),
    QT_TRANSLATE_NOOP("forms::ReviewWindow", "Expert"),
};

// Hundredths of a bubble shown to one decimal: 250 gives "2.5" and -37 gives "-0.4".
QString Bubbles(int hundredths) { return QString::number(hundredths / 100.0, 'f', 1); }

// The window's size where the screen has room for it, and the least it is still of use at
// with the list above the chart, as it is in a window narrower than kSideBySide.
constexpr QSize kWanted(960, 640);
constexpr QSize kLeast(280, 360);
// The width at which ArrangeFor switches layouts: 599 puts the list above the chart, 600 puts them
// side by side.
constexpr int kSideBySide = 600;

}  // namespace

// judged_ has one empty slot per move and values_ one per position. Both are filled as the worker
// reports.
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
  // One position per ply, including the one after the last move: a record of 3 moves gives 4
  // positions and 4 rows.
  for (std::size_t ply = 0; ply <= record_.moves.size(); ++ply) positions_.push_back(record_.PositionAt(ply));

  Status = new QLabel(this);
  Status->setObjectName("reviewStatus");
  Status->setWordWrap(true);  // on two lines in a narrow window
  Progress = new QProgressBar(this);
  Progress->setObjectName("reviewProgress");
  // The bar is full once every position, the last one included, has been reported.
  Progress->setRange(0, int(positions_.size()));
  BuildMoveList();
  Chart = new ReviewChart(record_.moves.size(), this);
  Evaluation = Chart->Evaluation;
  CancelButton = new QPushButton(this);
  CancelButton->setObjectName("reviewCancel");
  PlayFromButton = new QPushButton(this);
  PlayFromButton->setObjectName("reviewPlayFrom");
  // Enabled by ShowSelected once a row is current.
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
  // A QBoxLayout rather than a QHBoxLayout, so that ArrangeFor can change its direction later.
  listAndChart_ = new QBoxLayout(QBoxLayout::LeftToRight);
  listAndChart_->addWidget(Moves, 1);
  listAndChart_->addWidget(Chart, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(PlayFromButton);
  bottom->addWidget(CloseButton);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addLayout(listAndChart_, 1);
  all->addLayout(bottom);
  // The texts must be in place before the columns are sized to their contents just below.
  RetranslateUi();
  // Every column as wide as its heading or its widest text, so that the losses and the better
  // moves show without scrolling sideways.
  for (int column = 0; column < kColumns; ++column) Moves->resizeColumnToContents(column);
  // Placed only after the layouts are built, so that minimumSizeHint counts every control.
  PlaceBesideTheBoard();

  std::vector<rules::Move> moves;
  for (const record::RecordedMove& m : record_.moves) moves.push_back(m.move);
  worker_.Start(record_.start, std::move(moves), [this](const game::ReviewWorker::Report& r) { Reported(r); });
  ShowProgress();
  // The last position, where the game stands, is selected first: Up steps back from it.
  SelectPly(record_.moves.size());
  Moves->setFocus();
}

// Deleting the window without closing it still stops the judging and gives the board back.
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
    // Number, turned count and loss are right-aligned so their digits line up.
    for (int column : {kNumber, kTurned, kLoss}) item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    FillRow(ply);
  }
  // Up and Down, Home and End step through the list: each row selected shows its position.
  connect(Moves, &QTreeWidget::currentItemChanged, this, [this] { ShowSelected(); });
}

void ReviewWindow::PlaceBesideTheBoard() {
  // The main window is the top-level window of the parent, not necessarily the parent itself.
  QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
  const QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen();
  if (!main || !screen || !board_) {
    resize(kWanted);
    return;
  }
  // This window's frame is not known before it is shown: the main window's stands in for it.
  const QMargins frame(main->geometry().left() - main->frameGeometry().left(),
                       main->geometry().top() - main->frameGeometry().top(),
                       main->frameGeometry().right() - main->geometry().right(),
                       main->frameGeometry().bottom() - main->geometry().bottom());
  const QRect board(board_->mapToGlobal(QPoint(0, 0)), board_->size());
  // Forces the narrow, top-to-bottom arrangement, so that minimumSizeHint returns the narrow
  // arrangement's size.
  ArrangeFor(0);  // the least size is the narrow arrangement's
  const QSize least = kLeast.expandedTo(minimumSizeHint() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
  const QRect place = ReviewPlace(screen->availableGeometry(), main->frameGeometry(), board, kWanted, least);
  // The arrangement follows the client width actually granted: a place 500 pixels wide stacks the
  // list above the chart.
  ArrangeFor((place - frame).width());
  setGeometry(place - frame);
}

void ReviewWindow::ArrangeFor(int width) {
  listAndChart_->setDirection(width < kSideBySide ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

void ReviewWindow::FillRow(std::size_t ply) {
  QTreeWidgetItem* item = Moves->topLevelItem(int(ply));
  // The last row stands for the final position, so it has no number, player or judgement.
  if (ply == record_.moves.size()) {
    item->setText(kMove, tr("end"));
    return;
  }
  const record::RecordedMove& m = record_.moves[ply];
  const rules::BoardShape& shape = positions_[ply].Shape();
  const QString colour = m.by == rules::kBlue ? tr("Blue") : tr("Green");
  item->setText(kNumber, QString::number(ply + 1) + ".");
  item->setText(kPlayer, m.player.empty() ? colour : colour + " (" + PlayerText(m.player) + ")");
  // The bubbles the mover holds after the move that the opponent held before it. If 3 of the
  // opponent's bubbles became the mover's, this shows 3.
  item->setText(kTurned, QString::number((positions_[ply + 1].Bubbles(m.by) & positions_[ply].Bubbles(rules::Opponent(m.by))).Count()));
  const std::optional<computer::MoveJudgement>& j = judged_[ply];
  const bool bad = j && j->Bad();
  // A bad move is marked with "?" after its notation.
  item->setText(kMove, QString::fromStdString(rules::MoveText(m.move, shape)) + (bad ? "?" : ""));
  item->setText(kLoss, j ? Bubbles(j->Loss()) : QString());
  item->setText(kBetter, bad ? QString::fromStdString(rules::MoveText(j->best, shape)) : QString());
  for (int column = 0; column < kColumns; ++column)
    item->setBackground(column, bad ? QBrush(QColor::fromRgb(kBadRow)) : QBrush());
}

QString ReviewWindow::PlayerText(const std::string& recorded) {
  // Records name players in English, so the comparison uses the untranslated name and only the
  // result is translated. Any other name is shown as recorded.
  for (const char* name : kRecordedPlayers)
    if (recorded == name) return tr(name);
  return QString::fromStdString(recorded);
}

void ReviewWindow::Reported(const game::ReviewWorker::Report& report) {
  // A report without a judgement leaves the move's earlier judgement in place, while the value is
  // always stored.
  if (report.judgement) judged_[report.index] = report.judgement;
  values_[report.index] = report.blueValue;
  // The progress counts every position up to and including this one as reported.
  reported_ = report.index + 1;
  FillRow(report.index);
  Chart->Add(report.index, report.blueValue);
  // The selected row may just have gained its better move, so the board is redrawn to frame it.
  if (SelectedPly() == report.index) ShowSelected();
  ShowProgress();
}

std::optional<std::size_t> ReviewWindow::SelectedPly() const {
  // With no current item, the index is -1 and there is no selection.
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
  // The final position has no move played and no better move to frame.
  if (*ply < record_.moves.size()) {
    played = rules::WithSource(pos, record_.moves[*ply].move);
    // The better move is framed only when it differs from the one played.
    if (const auto& j = judged_[*ply]; j && j->best != j->played) better = rules::WithSource(pos, j->best);
  }
  // The bitmap is kept in a member because the board receives only its address.
  picture_ = game::PositionPicture(pos, lists_);
  board_->ShowOther(&picture_, played, better, &pos.Shape());
}

void ReviewWindow::PlayFromSelected() {
  const std::optional<std::size_t> ply = SelectedPly();
  if (!ply) return;
  // The board is given back before the game goes back to the position. The close() that follows
  // calls Leave again, but OnLeave is already cleared by then.
  Leave();
  if (OnPlayFrom) OnPlayFrom(*ply);
  close();
}

void ReviewWindow::CancelAnalysis() {
  // Once the judging has finished there is nothing to cancel, so cancelled_ stays false and the
  // status keeps saying every move was judged.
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
  // OnLeave is cleared before it is called, so a later Leave, from closeEvent or the destructor,
  // does not call it a second time.
  if (const auto left = std::exchange(OnLeave, nullptr)) left();
}

void ReviewWindow::closeEvent(QCloseEvent* event) {
  Leave();
  event->accept();
}

void ReviewWindow::keyPressEvent(QKeyEvent* event) {
  // Escape closes the review as Close does, wherever the focus is.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ReviewWindow::resizeEvent(QResizeEvent* event) {
  // The layout is chosen again at every resize, so dragging the window across 600 pixels switches
  // the arrangement.
  ArrangeFor(event->size().width());
  QWidget::resizeEvent(event);
}

void ReviewWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

void ReviewWindow::RetranslateUi() {
  setWindowTitle(tr("Review"));
  Moves->setHeaderLabels({tr("No."), tr("Player"), tr("Move"), tr("Turned"), tr("Loss"), tr("Better move")});
  // Every row is refilled, so that "end", the colour names and the translated player names follow
  // the new language.
  for (std::size_t ply = 0; ply < positions_.size(); ++ply) FillRow(ply);
  Chart->chart()->setTitle(tr("Evaluation in bubbles, from Blue's side"));
  CancelButton->setText(tr("&Cancel"));
  PlayFromButton->setText(tr("&Play from here"));
  CloseButton->setText(tr("C&lose"));
  ShowProgress();
}

}  // namespace forms
