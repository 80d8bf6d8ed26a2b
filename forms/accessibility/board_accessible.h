// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board to assistive technology: a table with one cell per square, row 0 the top row, as
// the board is drawn. Cells have no QObject of their own; their interfaces live in Qt's
// accessibility cache for as long as the board keeps its size.
#include <QAccessibleWidget>
#include <vector>

#include "forms/accessibility/board_reading.h"

namespace forms {

class BoardView;

// Makes the accessible interfaces of the board and of the spoken notice; installed once, by
// the first of them to be made.
void InstallAccessibleFactory();

class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardAccessible(BoardView* view);
  ~BoardAccessible() override;

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // Selecting is playing: it goes through the keyboard or the mouse, as for everyone.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

  const BoardReading* Reading() const;
  BoardView* View() const;

 private:
  // Forgets the cells' interfaces when the board no longer has as many cells.
  void KeepToSize() const;
  void ForgetCells() const;

  mutable std::vector<QAccessible::Id> cells_;  // by row × columns + column; 0 until asked for
};

}  // namespace forms
