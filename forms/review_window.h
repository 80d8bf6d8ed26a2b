// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The review of a game: its moves, numbered, each with its player and the bubbles it turned;
// the computer's evaluation over the game as a chart, in bubbles from Blue's side; each move's
// loss against the best one, the bad ones marked with the better move. The computer judges
// the game on a worker thread as soon as the window opens, filling the list and the chart in
// as it goes, and stops at once when cancelled or closed. The move selected shows its position
// on the main board, the move played and the better one framed over the picture; the board
// shows the game in progress again when the window closes.
#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "computer/game_review.h"
#include "engine/board_host.h"
#include "game/review_worker.h"
#include "platform/bitmap.h"
#include "record/game_record.h"

class QBoxLayout;
class QLabel;
class QLineSeries;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace forms {

class BoardView;
class ReviewChart;

class ReviewWindow : public QWidget {
  Q_OBJECT
 public:
  // Starts judging `record` at once; `board` shows the positions selected. The window stands
  // where it hides as little of the board as the screen allows.
  ReviewWindow(const record::GameRecord& record, const engine::ImageLists& lists, BoardView& board, QWidget* parent,
               computer::ReviewSettings settings = {});
  ~ReviewWindow() override;

  // "Play from here": the game is to go back to the position before move `ply` (the number
  // of moves: after the last). The window closes after.
  std::function<void(std::size_t ply)> OnPlayFrom;
  // The board is the game's again (the window closed, or "Play from here" before the game
  // goes back); called once.
  std::function<void()> OnLeave;

  // Stops the judging where it is; what was judged stays.
  void CancelAnalysis();
  bool Analysing() const { return worker_.Running(); }
  // The row selected: the move of that number less one, or the last position; none at first.
  std::optional<std::size_t> SelectedPly() const;
  void SelectPly(std::size_t ply);
  const std::optional<computer::MoveJudgement>& Judgement(std::size_t ply) const { return judged_.at(ply); }
  // A player as a record names it ("Person", "Easy" ... "Expert"), in the language shown; an
  // engine program's name as it is.
  static QString PlayerText(const std::string& recorded);

  QLabel* Status = nullptr;
  QProgressBar* Progress = nullptr;
  QTreeWidget* Moves = nullptr;
  ReviewChart* Chart = nullptr;
  QLineSeries* Evaluation = nullptr;  // the chart's
  QPushButton* CancelButton = nullptr;
  QPushButton* PlayFromButton = nullptr;
  QPushButton* CloseButton = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildMoveList();
  // Beside the main window where the screen has room, else beside the board, else over the
  // least of it.
  void PlaceBesideTheBoard();
  // The list above the chart in a narrow window, beside it in a wide one.
  void ArrangeFor(int width);
  void Reported(const game::ReviewWorker::Report& report);
  void FillRow(std::size_t ply);
  void ShowSelected();
  void PlayFromSelected();
  void ShowProgress();
  void RetranslateUi();
  // Ends the judging and gives the board back to the game in progress.
  void Leave();

  const record::GameRecord record_;
  const engine::ImageLists& lists_;
  QPointer<BoardView> board_;
  std::vector<rules::Position> positions_;  // before each move, then the last
  std::vector<std::optional<computer::MoveJudgement>> judged_;  // one per move
  std::vector<std::optional<int>> values_;  // Blue's, per position, as judged
  std::size_t reported_ = 0;
  bool cancelled_ = false;
  platform::Bitmap picture_;  // the selected position, shown on the board
  QBoxLayout* listAndChart_ = nullptr;
  game::ReviewWorker worker_;
};

}  // namespace forms
