// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game in progress: the board with its turn cycle, the game loop and its three timers,
// the players of both colours and the computer's turn, the moves kept for taking back, and
// the hint. It changes only through the operations below and tells what changed through its
// signals, which the main window wires once; it knows nothing of windows.
#include <QObject>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "computer/levels.h"
#include "engine/animation.h"
#include "engine/board_host.h"
#include "engine/game_state.h"
#include "game/computer_turn.h"
#include "game/game_loop_pacer.h"
#include "game/game_player.h"
#include "game/game_record_keeper.h"
#include "game/level_player.h"
#include "game/move_history.h"
#include "game/move_thinker.h"
#include "game/tick_log.h"
#include "platform/bitmap.h"
#include "platform/status_bar.h"

namespace game {

class EngineProgramPlayer;

class GameInProgress : public QObject, private engine::BoardHost {
  Q_OBJECT
 public:
  // The bubble pictures it draws with.
  explicit GameInProgress(engine::ImageLists lists);
  ~GameInProgress() override;
  GameInProgress(const GameInProgress&) = delete;
  GameInProgress& operator=(const GameInProgress&) = delete;

  // The board and what it draws on: the board picture, the turn indicator's picture and the
  // two status bars (the numbers; the captions, coloured for the player to move).
  // The window that shows the pictures takes their changes as it shows them.
  const engine::GameState& State() const { return game_; }
  const platform::Bitmap& Picture() const { return picture_; }
  platform::Bitmap& Picture() { return picture_; }
  const platform::Bitmap& IndicatorPicture() const { return indicator_; }
  const platform::StatusBarModel& StatusBar1() const { return statusBar1_; }
  platform::StatusBarModel& StatusBar1() { return statusBar1_; }
  const platform::StatusBarModel& StatusBar2() const { return statusBar2_; }
  platform::StatusBarModel& StatusBar2() { return statusBar2_; }
  const engine::ImageLists& Lists() const { return lists_; }
  // The captions of the second status bar, in the language shown.
  void SetCaptions(const std::array<std::string, platform::StatusBarModel::kPanels>& captions);
  // Draws the player to move into the turn indicator's picture.
  void DrawIndicator();
  // Frames the two cells of the last move on the picture, or not.
  void SetShowLastMove(bool on);

  // Starts the first game, 7 × 7, and the game loop; the players are set before.
  void Start();
  // Ends everything for good: thinking stops, the engine program ends, the timers stop and the
  // board is freed.
  void Close();
  // A new game of columns × rows, Blue to move, with the players set now.
  void NewGame(int columns, int rows);
  // Replaces the board with the saved game in the file; false when the file is not a saved
  // game (the game goes on untouched). A file that cannot be read throws.
  bool Load(const std::string& path);
  void Save(const std::string& path) const;
  // Replaces the board with the position at the end of a record, which the game's record
  // continues; the players are set before. A `helped` game (an opened record) enters no
  // table; one continued after the program ended keeps the help it had.
  void LoadRecord(const record::GameRecord& game, bool helped);

  // The record of the game: its start, the moves made, those taken back after them.
  const record::GameRecord& Record() const { return record_.Record(); }
  // The moves made to reach the board's position.
  std::size_t RecordPly() const { return record_.Ply(); }
  // The record up to the board's position, helped when the game is.
  record::GameRecord RecordUpToBoard() const;
  // Takes the game back to the position before move `ply` of the record, the same players
  // on, as a helped game (like Undo); does nothing while the board may not be replaced.
  void PlayFrom(std::size_t ply);

  // A press on a cell of the board, by the mouse or the keyboard; ignored while the board
  // animates or the computer makes its move.
  void ClickCell(rules::Cell cell);
  // Takes back the moves since the last position of a person to move, or makes them again;
  // each does nothing unless it may (see CanUndo, CanRedo).
  void Undo();
  void Redo();
  bool CanUndo() const;
  bool CanRedo() const;
  // Asks the strongest level for the move of the person to move and shows it for 1.5 s.
  void Hint();
  bool CanHint() const;
  void EndHint();
  // The hinted move while it shows, naming the bubble to select.
  std::optional<rules::Move> HintShown() const { return hint_; }

  // The players. Each is one of those the game holds; a player set during a game plays from
  // its next move.
  void SetPlayer(rules::Player colour, GamePlayer& player);
  GamePlayer& PlayerOf(rules::Player colour) const { return *players_[colour]; }
  GamePlayer& Person() { return person_; }
  LevelPlayer& Level(computer::Level level) { return *levels_[static_cast<std::size_t>(level)]; }
  // Starts the engine program of `command` (the program, then its arguments, separated by
  // spaces), which the game then holds; the game under way counts as played against it.
  EngineProgramPlayer& AddEngineProgram(const std::string& command);
  EngineProgramPlayer* EngineProgram() const { return engineProgram_.get(); }

  // The computer is making its move: from its choice to its second click, pause included.
  bool ComputerBusy() const { return computer_.Busy(); }
  ComputerTurn::Stage ComputerStage() const { return computer_.Current(); }
  bool ComputerPausing() const { return Timer3.isActive(); }
  // A computer player is thinking about its move.
  bool ComputerThinking() const;
  // The winner of the last decided game (a draw keeps the one before).
  rules::Player Winner() const { return winner_; }
  // A move was taken back or a hint shown in this game: its result enters no table.
  bool Assisted() const { return assisted_; }
  // The level whose table the game enters: the weakest level a computer played in it, or
  // Normal for a game of two people.
  computer::Level ScoreLevel() const;
  // An engine program played in this game: its result enters no table.
  bool AgainstEngineProgram() const;

  // How many of the coming steps of the game loop are sure to show nothing (counted from the
  // last step made; engine::kForever: none will); the game timer sleeps through them.
  int QuietSteps() const;
  // The game loop runs from Start until Close, whether its timer ticks or sleeps over a
  // resting board.
  bool GameLoopRunning() const { return pacer_.Running(); }
  bool GameLoopDozing() const { return pacer_.Dozing(); }

  // The game loop's step (Timer1, 20 ms), the random pulses (Timer2, 100 ms), and the end of
  // the computer's one-second pause (Timer3).
  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();

 signals:
  // The board picture is now width × height pixels: the panel showing it is to be placed.
  void boardPlaced(int width, int height);
  // The picture has changed: show it at once (`now`) or with the next paint.
  void pictureChanged(bool now);
  void indicatorChanged();
  // The player to move has no move; the counts are fresh.
  void gameOver();
  // What Undo, Redo and Hint may do has perhaps changed.
  void commandsChanged();
  void hintChanged();
  // A move was made on the board (a person's or a computer's): who made it and how many of
  // the opponent's bubbles it turned.
  void movePlayed(rules::Player mover, rules::Move move, int turned);
  // A computer player failed; the game has given up waiting for it.
  void playerFailed(const QString& name, const QString& failure);

 private:
  // BoardHost: the board's calls, passed on as signals.
  void PlaceBoard(int width, int height) override;
  void RepaintBoard() override;
  void RepaintIndicator() override;
  void ShowGameOver() override;

  bool ComputerToMove() const;
  // Starts the computer's move: its choice, the selection shown, then the pause.
  void ComputerMove();
  // The computer's choice for the turn of `ticket` has come: the selection shows, the pause
  // starts. A choice for a turn that was abandoned is dropped; none ends the turn.
  void ComputerChose(std::uint64_t ticket, const std::optional<rules::Move>& move);
  // A game begins (the first, a new or a loaded one): a move still being thought about is
  // dropped, and the game counts for its players from now.
  void BeginGame();
  void StartHistory();
  void StartRecord();
  // A click on the board; a move it makes goes into the record.
  void Click(rules::Cell cell);
  bool MayTakeBack() const;
  void GoTo(const std::optional<KeptPosition>& kept);
  void EngineProgramFailed(const QString& failure, bool whileThinking);

  engine::ImageLists lists_;
  platform::Bitmap picture_;
  platform::Bitmap indicator_;
  platform::StatusBarModel statusBar1_;
  platform::StatusBarModel statusBar2_;
  engine::GameState game_;

  // Children of the game under their classic names, so that a test can find them.
  QTimer Timer1{this};  // the game loop, 20 ms (sleeps through steps that show nothing)
  QTimer Timer2{this};  // random pulses, 100 ms, on the same beats as Timer1
  QTimer Timer3{this};  // the computer's pause, 1000 ms
  QTimer hintTimer_;    // how long a hint stays, 1500 ms

  MoveThinker thinker_;      // the searching levels'
  MoveThinker hintThinker_;  // the hint's
  PersonPlayer person_;
  std::array<std::unique_ptr<LevelPlayer>, 4> levels_;
  std::unique_ptr<EngineProgramPlayer> engineProgram_;
  std::array<GamePlayer*, 2> players_{};

  ComputerTurn computer_;
  MoveHistory history_;
  GameRecordKeeper record_;
  bool hintedThisTurn_ = false;  // a hint showed since the last move
  std::optional<rules::Move> hint_;
  rules::Player winner_ = rules::kBlue;
  bool assisted_ = false;
  computer::Level tableLevel_ = computer::Level::Normal;  // the weakest level that played this game
  bool againstEngineProgram_ = false;
  TickLog tickLog_;
  GameLoopPacer pacer_{Timer1, [this] { Timer1Timer(); }, [this] { return QuietSteps(); },
                       [this] { return !game_.Plane || engine::BoardRests(game_); }};
};

}  // namespace game
