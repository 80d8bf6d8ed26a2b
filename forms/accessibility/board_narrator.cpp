// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/accessibility/board_narrator.h"

#include <QAccessible>

#include "engine/play_plane.h"
#include "engine/position_of_board.h"
#include "forms/accessibility/spoken_notice.h"
#include "forms/board/board_view.h"
#include "rules/notation.h"
#include "rules/position.h"

namespace forms {

// Parenting to the view lets Qt delete the narrator with it. The game's signals only record or say
// something, and Refresh (on commandsChanged) says the pending move and the new board once the
// bubbles rest.
BoardNarrator::BoardNarrator(game::GameInProgress& game, BoardView& view, SpokenNotice& notice)
    : QObject(&view), game_(game), view_(view), notice_(notice) {
  view_.SetReading(this);
  connect(&game_, &game::GameInProgress::movePlayed, this, &BoardNarrator::MovePlayed);
  connect(&game_, &game::GameInProgress::gameOver, this, &BoardNarrator::GameOver);
  connect(&game_, &game::GameInProgress::hintChanged, this, &BoardNarrator::HintChanged);
  connect(&game_, &game::GameInProgress::pressed, this, &BoardNarrator::Pressed);
  connect(&game_, &game::GameInProgress::commandsChanged, this, &BoardNarrator::Refresh);
  // A new, restarted or loaded board: nothing of the old one is left to say, and the new one
  // is said once its bubbles rest, when it takes presses.
  connect(&game_, &game::GameInProgress::boardPlaced, this, [this] {
    // Dropping these stops a move, a last-move text or a pointed cell of the old board from being
    // said or previewed over the new one.
    pendingMove_.reset();
    lastMove_.clear();
    pointed_.reset();
    boardToSay_ = true;
  });
}

// The view keeps a pointer to its reading, so it is cleared before this object goes.
BoardNarrator::~BoardNarrator() { view_.SetReading(nullptr); }

int BoardNarrator::Columns() const { return game_.State().Plane ? game_.State().Plane->FSizeX() : 0; }
int BoardNarrator::Rows() const { return game_.State().Plane ? game_.State().Plane->FSizeY() : 0; }

QString BoardNarrator::CellName(rules::Cell cell) const {
  if (!game_.State().Plane) return {};
  return QString::fromStdString(rules::CellName(cell, game_.State().Plane->Shape()));
}

// The turn count goes in only while the preview is on: with it on, an empty cell two away with
// three opposing neighbours reads "empty, jump target, turns 3"; with it off, "empty, jump
// target".
QString BoardNarrator::CellDescription(rules::Cell cell) const {
  const engine::TPlayPlane* board = game_.State().Plane.get();
  if (!board || !board->OnBoard(cell.X, cell.Y)) return {};
  const engine::TBubble* bubble = board->BubbleAt(cell.X, cell.Y);
  const Preview preview = PreviewOf(cell);
  const std::optional<int> turns = preview_ ? std::optional(int(preview.turned.size())) : std::nullopt;
  return BoardTexts::Cell(bubble ? bubble->FOwner() : rules::kNoOwner, preview.target, turns);
}

// A cell is selected only if the plane has a selection at exactly that cell; with no board,
// nothing is.
bool BoardNarrator::CellSelected(rules::Cell cell) const {
  const engine::TPlayPlane* board = game_.State().Plane.get();
  return board && board->FSelected() && board->FSelX() == cell.X && board->FSelY() == cell.Y;
}

QString BoardNarrator::BoardName() const {
  const engine::GameState& state = game_.State();
  if (!state.Plane) return {};
  // "Over" is judged only at rest, so the player to move is still named while the last move's
  // bubbles are moving.
  const bool over = AtRest() && engine::PositionOf(*state.Plane).IsOver();
  return BoardTexts::Board(Columns(), Rows(), over ? std::nullopt : std::optional(state.Plane->FPlayer()),
                           state.BlueCount, state.GreenCount);
}

// The board's bubbles are the position. AllIdle alone is a step late on a board just built,
// whose bubbles have not stepped yet.
bool BoardNarrator::AtRest() const {
  const engine::GameState& state = game_.State();
  // No plane, a loop still stepping, or a turn being finished all mean not at rest; otherwise each
  // bubble must be idle or pulsing.
  if (!state.Plane || !state.AllIdle || state.TurnFinished) return false;
  for (const auto& bubble : state.Plane->FCells())
    if (bubble && bubble->FState() != engine::asIdle && bubble->FState() != engine::asPulsing) return false;
  return true;
}

BoardNarrator::Preview BoardNarrator::PreviewOf(rules::Cell cell) const {
  const engine::TPlayPlane* board = game_.State().Plane.get();
  // A bubble is selected only on a board at rest, whose bubbles are the position.
  if (!board || !board->FSelected() || !board->OnBoard(cell.X, cell.Y)) return {};
  const rules::Position position = engine::PositionOf(*board);
  const rules::BoardShape& shape = position.Shape();
  const int to = shape.IndexOf(cell);
  const int distance = shape.Distance(shape.CellAt(board->FSelX(), board->FSelY()), to);
  // Only an empty cell at distance 1 (a clone) or 2 (a jump) is a target; distance 0 is the
  // selected cell itself.
  if (position.Owner(to) != rules::kNoOwner || distance < 1 || distance > 2) return {};
  Preview preview;
  preview.target = distance == 1 ? BoardTexts::Target::Clone : BoardTexts::Target::Jump;
  (shape.Near(to) & position.Bubbles(rules::Opponent(position.ToMove()))).ForEach([&](int turned) {
    preview.turned.push_back(shape.CellOf(turned));
  });
  return preview;
}

void BoardNarrator::Say(const QString& text) { notice_.Say(text); }

// Each outcome has its own sentence, and only a new selection names its cell.
void BoardNarrator::Pressed(rules::Cell cell, game::PressOutcome outcome) {
  switch (outcome) {
    case game::PressOutcome::Selected: Say(BoardTexts::Selected(CellName(cell))); break;
    case game::PressOutcome::Deselected: Say(BoardTexts::Deselected()); break;
    case game::PressOutcome::OutOfReach: Say(BoardTexts::OutOfReach()); break;
    case game::PressOutcome::NotMovable: Say(BoardTexts::NotMovable()); break;
  }
}

// Focus moves to the cursor's child index, row × columns + column: cell (2, 1) on 7 columns is
// child 9. The focus event is sent only while the view has focus or its window is active. A hidden
// cursor still passes nullopt to Point, which clears the preview.
void BoardNarrator::CursorAt(std::optional<rules::Cell> cell) {
  if (cell == cursor_) return;
  cursor_ = cell;
  if (cursor_) {
    Refresh();
    if (view_.hasFocus() || view_.isActiveWindow()) {
      QAccessibleEvent focus(&view_, QAccessible::Focus);
      focus.setChild(cursor_->Y * Columns() + cursor_->X);
      QAccessible::updateAccessibility(&focus);
    }
  }
  Point(cell);
}

void BoardNarrator::MouseAt(std::optional<rules::Cell> cell) {
  if (cell != pointed_) Point(cell);
}

// pointed_ is shared by the cursor and the mouse, so whichever reports a new cell last decides
// which cell the preview frames and speaks.
void BoardNarrator::Point(std::optional<rules::Cell> cell) {
  if (cell == pointed_) return;
  pointed_ = cell;
  ShowPreview(true);
}

// Refresh redraws the preview and re-sends cell descriptions, because those carry turn counts only
// while the preview is on.
void BoardNarrator::SetPreview(bool on) {
  preview_ = on;
  Refresh();
}

// An empty preview clears the view's frames. The sentence is spoken only when asked and when the
// cell is a target, so Refresh redraws without speaking.
void BoardNarrator::ShowPreview(bool say) {
  const Preview preview = preview_ && pointed_ ? PreviewOf(*pointed_) : Preview{};
  view_.SetPreview(preview.turned);
  if (say && preview.target != BoardTexts::Target::None)
    Say(BoardTexts::Preview(CellName(*pointed_), preview.target, int(preview.turned.size())));
}

// Only the words are kept. Counts and the side to move are added in Refresh, once the resting
// position shows the turned bubbles.
void BoardNarrator::MovePlayed(rules::Player mover, rules::Move move, int turned) {
  pendingMove_ = BoardTexts::Move(mover, move, game_.State().Plane->Shape(), turned);
}

void BoardNarrator::Refresh() {
  // A kept move becomes, for example, "Blue clones to c3 and turns 2 bubbles. Blue 4, Green 1.
  // Green to move.", or ends with the result if the game is over.
  if (pendingMove_ && AtRest()) {
    const rules::Position position = engine::PositionOf(*game_.State().Plane);
    const int blue = position.Count(rules::kBlue), green = position.Count(rules::kGreen);
    lastMove_ = *pendingMove_ + ' ' + BoardTexts::Counts(blue, green) + ' ' +
                (position.IsOver() ? BoardTexts::Result(blue, green) : BoardTexts::ToMove(position.ToMove()));
    pendingMove_.reset();
    Say(lastMove_);
  }
  // Not before the window shows, in the language chosen by then.
  if (boardToSay_ && AtRest() && view_.isVisible()) {
    boardToSay_ = false;
    Say(BoardName());
  }
  // The selection may have gone (a move, a new game), and the preview with it.
  ShowPreview(false);
  // Last, so the change events report the state that everything above has settled.
  TellChanges();
}

// The game-over signal comes in the step that ends the last turn, before the game's
// commandsChanged: the last move is said here, with the result.
void BoardNarrator::GameOver() {
  // A pending move is said by Refresh with the result, and returning keeps the result from being
  // said twice. If the board is not yet at rest, the move stays pending and comes with the result
  // later.
  if (pendingMove_) {
    Refresh();
    return;
  }
  const engine::GameState& state = game_.State();
  if (!state.Plane) return;
  const rules::Position position = engine::PositionOf(*state.Plane);
  Say(BoardTexts::Result(position.Count(rules::kBlue), position.Count(rules::kGreen)));
}

void BoardNarrator::HintChanged() {
  // Only a hint being shown is spoken; taking it away says nothing.
  if (const auto hint = game_.HintShown()) Say(BoardTexts::Hint(*hint, game_.State().Plane->Shape()));
}

// boardPlaced clears lastMove_, so a new board answers with NothingPlayed until its first move is
// said.
QString BoardNarrator::LastMoveText() const { return lastMove_.isEmpty() ? BoardTexts::NothingPlayed() : lastMove_; }

// Only what changed, so that a screen reader is not flooded at every step of the game loop.
void BoardNarrator::TellChanges() {
  // With no client, the shown state is left as last told, so a reader that starts later hears
  // whatever differs from it.
  if (!QAccessible::isActive()) return;
  const QString name = BoardName();
  if (name != shownName_) {
    shownName_ = name;
    QAccessibleEvent event(&view_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
  // Any change of size, such as 0 to 49 cells for a new 7 × 7 board, resets the table model and
  // blanks the shown state. The loop then reports every cell, since no description is empty.
  const auto cells = static_cast<std::size_t>(Columns() * Rows());
  if (shownCells_.size() != cells) {
    shownCells_.assign(cells, QString());
    shownSelected_.assign(cells, false);
    QAccessibleTableModelChangeEvent reset(&view_, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
  }
  for (std::size_t i = 0; i < cells; ++i) {
    // Index i maps back to column i % columns and row i / columns, the inverse of the focus index.
    // The loop never runs with 0 columns.
    const rules::Cell cell{int(i) % Columns(), int(i) / Columns()};
    const QString description = CellDescription(cell);
    const bool selected = CellSelected(cell);
    if (description != shownCells_[i]) {
      shownCells_[i] = description;
      QAccessibleEvent event(&view_, QAccessible::DescriptionChanged);
      event.setChild(int(i));
      QAccessible::updateAccessibility(&event);
    }
    if (selected != shownSelected_[i]) {
      shownSelected_[i] = selected;
      QAccessibleEvent event(&view_, selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
      event.setChild(int(i));
      QAccessible::updateAccessibility(&event);
    }
  }
}

}  // namespace forms
