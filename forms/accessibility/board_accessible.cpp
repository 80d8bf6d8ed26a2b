// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/accessibility/board_accessible.h"

#include <QWidget>

#include "engine/geometry.h"
#include "forms/accessibility/spoken_notice.h"
#include "forms/board/board_view.h"

namespace forms {

namespace {

// One square of the board.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // Row and column are fixed when the cell is made; the reference to the table stays usable
  // because the table deletes its registered cells in its destructor.
  CellAccessible(const BoardAccessible& table, int row, int column) : table_(table), row_(row), column_(column) {}

  // A cell is valid only while it still fits the board's current size; after the board shrinks,
  // cells beyond the new size report invalid until they are forgotten.
  bool isValid() const override { return table_.isValid() && row_ < table_.rowCount() && column_ < table_.columnCount(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_.window(); }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return const_cast<BoardAccessible*>(&table_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    const BoardReading* reading = table_.Reading();
    if (!reading || !isValid()) return {};
    if (t == QAccessible::Name) return reading->CellName(Cell());
    if (t == QAccessible::Description) return reading->CellDescription(Cell());
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    // CellOrigin gives x for the column and y for the row; the 32×32 square in view coordinates is
    // mapped to screen coordinates, because accessibility rectangles are global.
    const QRect square(engine::CellOrigin(column_), engine::CellOrigin(row_), 32, 32);
    return {table_.View()->mapToGlobal(square.topLeft()), square.size()};
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    // Every cell is focusable and selectable; a cell without a reading is also marked invalid.
    state.focusable = true;
    state.selectable = true;
    const BoardReading* reading = table_.Reading();
    if (!reading || !isValid()) {
      state.invalid = true;
      return state;
    }
    state.focused = reading->FocusedCell() == Cell();
    state.selected = reading->CellSelected(Cell());
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // Only the table-cell interface is offered; every other interface type gets null.
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  // QAccessibleTableCellInterface
  bool isSelected() const override { return state().selected; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  // The square is given column first, then row, as {X, Y}.
  rules::Cell Cell() const { return {column_, row_}; }

  const BoardAccessible& table_;
  int row_;
  int column_;
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
  // The static_cast is correct only because the class name has matched; any other class gets null,
  // so Qt handles it in its usual way.
  if (className == QLatin1String("forms::BoardView")) return new BoardAccessible(static_cast<BoardView*>(object));
  // Orca speaks a notification when it comes up, wherever the focus is.
  if (className == QLatin1String("forms::SpokenNotice"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
  return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
  // The static initializer runs once, so the factory is installed only once however often this
  // function is called.
  static const bool installed = [] {
    QAccessible::installFactory(&MakeAccessible);
    return true;
  }();
  (void)installed;
}

BoardAccessible::BoardAccessible(BoardView* view) : QAccessibleWidget(view, QAccessible::Table) {}

BoardAccessible::~BoardAccessible() { ForgetCells(); }

BoardView* BoardAccessible::View() const { return static_cast<BoardView*>(widget()); }

// With the widget gone, Reading is null, so the row, column and child counts below all read 0.
const BoardReading* BoardAccessible::Reading() const { return isValid() ? View()->Reading() : nullptr; }

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString BoardAccessible::text(QAccessible::Text t) const {
  const BoardReading* reading = Reading();
  if (reading && t == QAccessible::Name) return reading->BoardName();
  if (reading && t == QAccessible::Description) return reading->BoardDescription();
  return QAccessibleWidget::text(t);
}

int BoardAccessible::columnCount() const { return Reading() ? Reading()->Columns() : 0; }
int BoardAccessible::rowCount() const { return Reading() ? Reading()->Rows() : 0; }
int BoardAccessible::childCount() const { return rowCount() * columnCount(); }

void BoardAccessible::ForgetCells() const {
  // An id of 0 marks a slot never asked for; every other id is deleted through Qt, which also
  // takes it out of Qt's registry.
  for (const QAccessible::Id id : cells_)
    if (id) QAccessible::deleteAccessibleInterface(id);
  cells_.clear();
}

// A change in the number of squares drops every cell, because an index would then name a different
// square; for example 64 ids of an 8×8 board become 100 empty slots for a 10×10 board.
void BoardAccessible::KeepToSize() const {
  const auto cells = static_cast<std::size_t>(childCount());
  if (cells_.size() == cells) return;
  ForgetCells();
  cells_.assign(cells, 0);
}

QAccessibleInterface* BoardAccessible::child(int index) const {
  KeepToSize();
  if (index < 0 || static_cast<std::size_t>(index) >= cells_.size()) return nullptr;
  QAccessible::Id& id = cells_[static_cast<std::size_t>(index)];
  if (!id) {
    const int columns = columnCount();
    // Cells are made on first request. Index to square: with 8 columns, index 19 is row 2, column
    // 3.
    id = QAccessible::registerAccessibleInterface(new CellAccessible(*this, index / columns, index % columns));
  }
  return QAccessible::accessibleInterface(id);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Interfaces that belong to another parent, or that are not cells, are refused; the index is
  // rebuilt from row and column, the inverse of child.
  if (!child || child->parent() != this || child->role() != QAccessible::Cell) return -1;
  const QAccessibleTableCellInterface* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  return cell ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
  if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
  return child(row * columnCount() + column);
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
  const QPoint local = View()->mapFromGlobal(QPoint(x, y));
  // Points left of or above the view are refused here; points past the right or bottom edge are
  // refused by the range check in cellAt.
  if (local.x() < 0 || local.y() < 0) return nullptr;
  const rules::Cell cell = engine::PixelToCell(local.x(), local.y());
  return cellAt(cell.Y, cell.X);
}

QAccessibleInterface* BoardAccessible::focusChild() const {
  const BoardReading* reading = Reading();
  if (!reading || !reading->FocusedCell()) return nullptr;
  // The focused cell's Y is the row and its X is the column.
  return cellAt(reading->FocusedCell()->Y, reading->FocusedCell()->X);
}

QList<QAccessibleInterface*> BoardAccessible::selectedCells() const {
  QList<QAccessibleInterface*> selected;
  const BoardReading* reading = Reading();
  if (!reading) return selected;
  for (int row = 0; row < rowCount(); ++row)
    for (int column = 0; column < columnCount(); ++column)
      if (reading->CellSelected({column, row})) selected.append(cellAt(row, column));
  return selected;
}

QString BoardAccessible::columnDescription(int column) const {
  // Columns are lettered from 'a': column 2 reads "c".
  return column >= 0 && column < columnCount() ? QString(QChar('a' + column)) : QString();
}

QString BoardAccessible::rowDescription(int row) const {
  // Rows are numbered from the bottom: with 8 rows, row 0 reads "8" and row 7 reads "1".
  return row >= 0 && row < rowCount() ? QString::number(rowCount() - row) : QString();
}

void BoardAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
  // After a reset the cells are created again the next time child is called; other kinds of change
  // leave the cells alone, and a change in size is caught by KeepToSize.
  if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset) ForgetCells();
}

}  // namespace forms
