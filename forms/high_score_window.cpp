// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/high_score_window.h"

#include <QEvent>
#include <QCloseEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

#include "engine/score_table.h"
#include "forms/shell/computer_strength.h"
#include "forms/shell/control_placement.h"
#include "forms/shell/fonts.h"

namespace forms {

namespace {
constexpr int kColumnWidths[TForm2::kColumns] = {200, 64, 64};
constexpr int kRowHeight = 18;
}  // namespace

TForm2::TForm2(GameCommands& game)
    : QDialog(nullptr, Qt::Dialog | kNoBorderIcons | Qt::WindowStaysOnTopHint), game_(game) {
  setFont(DialogFont());
  setFixedSize(343, 253);
  setAttribute(Qt::WA_QuitOnClose, false);

  StringGrid1 = new QTableWidget(kRows, kColumns, this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setGeometry(5, 5, 335, 214);
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->verticalHeader()->setMinimumSectionSize(kRowHeight);
  StringGrid1->verticalHeader()->setDefaultSectionSize(kRowHeight);
  for (int col = 0; col < kColumns; ++col) StringGrid1->setColumnWidth(col, kColumnWidths[col]);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab leaves the table for OK instead of walking its cells.
  StringGrid1->setTabKeyNavigation(false);
  StringGrid1->setShowGrid(true);
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kColumns; ++col) {
      auto* item = new QTableWidgetItem;
      if (row == 0) {  // the fixed header row: face-coloured, never selected
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(palette().button());
        // Smaller and narrower than the rows, so "Percents (%)" fits its 64-pixel column.
        item->setFont(ArialFont(9));
      }
      StringGrid1->setItem(row, col, item);
    }

  Button1 = AddButton(this, QString(), {130, 225, 75, 25});
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  RetranslateUi();
  CentreOnScreen(this);
}

void TForm2::RetranslateUi() {
  ShowTitle();
  Button1->setText(tr("&OK"));
  StringGrid1->setAccessibleName(tr("High score"));
}

// Normal's table (a game of two people's too) keeps the plain title; the others name their level.
void TForm2::ShowTitle() {
  const computer::Level level = game_.ScoreLevel();
  setWindowTitle(level == computer::Level::Normal ? tr("High score") : tr("High score (%1)").arg(LevelCaption(level)));
}

void TForm2::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TForm2::SetCell(int col, int row, const QString& text) {
  QTableWidgetItem* item = StringGrid1->item(row, col);
  item->setText(text);
  // An empty place still has a name for assistive technology, and every place says its column.
  item->setData(Qt::AccessibleTextRole, text.isEmpty() ? tr("empty") : text);
  if (row > 0) item->setData(Qt::AccessibleDescriptionRole, tr("%1, place %2").arg(Cell(col, 0)).arg(row));
}

QString TForm2::Cell(int col, int row) const { return StringGrid1->item(row, col)->text(); }

void TForm2::FormShow() {
  ShowTitle();
  SetCell(0, 0, tr("Player name"));
  SetCell(1, 0, tr("Percents (%)"));
  SetCell(2, 0, tr("Score"));
  // Slot 10 holds the lowest result after a sort and is never shown.
  for (int row = 1; row < kRows; ++row) {
    const engine::TScoreRecord& record = game_.ScoreTable()[std::size_t(row - 1)];
    SetCell(0, row, QString::fromStdString(engine::DecodeName(record)));
    SetCell(1, row, QString::number(engine::DisplayedPercent(record)));
    SetCell(2, row, QString::number(engine::DisplayedScore(record)));
  }
}

void TForm2::Button1Click() { hide(); }

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TForm2::closeEvent(QCloseEvent* event) { event->accept(); }

void TForm2::reject() {}

}  // namespace forms
