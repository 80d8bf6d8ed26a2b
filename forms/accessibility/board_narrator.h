// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Tells the game in words: it is the board's reading for assistive technology (its cells, the
// cursor's cell focused, the selected bubble's cell selected) and says, through the spoken
// notice, what happened: each move with the counts after it once the board rests, the result,
// hints, and presses that do nothing. It also keeps the move preview: with a bubble selected,
// the bubbles a move to the cell the player points at would turn.
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "forms/accessibility/board_reading.h"
#include "forms/accessibility/board_texts.h"
#include "game/game_in_progress.h"

namespace forms {

class BoardView;
class SpokenNotice;

class BoardNarrator : public QObject, public BoardReading {
  Q_OBJECT
 public:
  BoardNarrator(game::GameInProgress& game, BoardView& view, SpokenNotice& notice);
  ~BoardNarrator() override;

  // The keyboard's cursor is now at this cell, or hidden.
  void CursorAt(std::optional<rules::Cell> cell);
  // The mouse is over this cell, or over none.
  void MouseAt(std::optional<rules::Cell> cell);
  // The move preview, off until set.
  void SetPreview(bool on);
  // The text said for the last move, with the counts after it; a sentence saying so before the
  // first move of a game.
  QString LastMoveText() const;
  // The game's state may have changed: assistive technology hears of what did, and a move
  // made is said once the board rests.
  void Refresh();

  // BoardReading
  int Columns() const override;
  int Rows() const override;
  QString CellName(rules::Cell cell) const override;
  QString CellDescription(rules::Cell cell) const override;
  bool CellSelected(rules::Cell cell) const override;
  std::optional<rules::Cell> FocusedCell() const override { return cursor_; }
  QString BoardName() const override;
  QString BoardDescription() const override { return BoardTexts::BoardHelp(); }

 private:
  // What a move to `cell` by the selected bubble would be, and the cells it would turn.
  struct Preview {
    BoardTexts::Target target = BoardTexts::Target::None;
    std::vector<rules::Cell> turned;
  };
  Preview PreviewOf(rules::Cell cell) const;
  bool AtRest() const;
  void Say(const QString& text);
  // A press the game took that made no move: a selection made or cancelled, or nothing done.
  void Pressed(rules::Cell cell, game::PressOutcome outcome);
  void MovePlayed(rules::Player mover, rules::Move move, int turned);
  void GameOver();
  void HintChanged();
  // The cell the preview looks at changed: its frames are drawn, and its move said.
  void Point(std::optional<rules::Cell> cell);
  void ShowPreview(bool say);
  void TellChanges();

  game::GameInProgress& game_;
  BoardView& view_;
  SpokenNotice& notice_;
  std::optional<rules::Cell> cursor_;
  std::optional<rules::Cell> pointed_;  // the cursor's or the mouse's cell, whichever moved last
  bool preview_ = false;
  std::optional<QString> pendingMove_;  // said when the board comes to rest
  bool boardToSay_ = false;             // a new board, said when it comes to rest
  QString lastMove_;
  // What assistive technology was last told, to tell it only of changes.
  QString shownName_;
  std::vector<QString> shownCells_;
  std::vector<bool> shownSelected_;
};

}  // namespace forms
