// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TForm1: the main window. It holds the board picture, the two status bars and the menu, and
// drives the game: a 20 ms timer steps the board and hands Green's move to the computer.
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "engine/animation.h"
#include "engine/board_host.h"
#include "engine/game_state.h"
#include "game/move_history.h"
#include "engine/score_table.h"
#include "forms/board_cursor.h"
#include "forms/computer_turn.h"
#include "forms/engine_thinker.h"
#include "forms/game_commands.h"
#include "forms/game_loop_pacer.h"
#include "forms/move_thinker.h"
#include "forms/score_tables.h"
#include "forms/tick_log.h"

class QAction;
class QMenu;
class QWidget;

namespace forms {

class BoardView;
class StatusBarWidget;
class BackgroundView;
class TForm6;

// What the main window asks of the windows created after it. Until they exist, nothing
// happens (the board is built and the first turn shown while the main window is created).
class MainWindowPeers {
 public:
  enum class Secondary { NewGame, HighScore, Rules, About, GameOver };
  virtual ~MainWindowPeers() = default;
  virtual void ShowSecondary(Secondary which) = 0;  // the game-over window fills itself in first
  virtual void SetIndicatorVisible(bool visible) = 0;
  virtual void RepaintIndicator() = 0;
};

class TForm1 : public QMainWindow, public engine::BoardHost, public GameCommands {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 632;
  static constexpr int kClientHeight = 434;

  // The chooser tells the language of the exit question.
  TForm1(const TForm6& chooser, MainWindowPeers& peers);
  ~TForm1() override;

  // Game state kept by the main window
  engine::GameState& Game() { return game_; }
  engine::TScoreTable& ScoreTable() { return scores_.Table(ScoreLevel()); }
  bool ComputerPlays() const { return computerPlays_; }
  void SetComputerPlays(bool on);
  // The computer is making its move: from its choice to its second click, pause included.
  bool ComputerBusy() const { return computer_.Busy(); }
  ComputerTurn& Computer() { return computer_; }

  // Handlers
  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();
  void Image2MouseDown(int X, int Y);
  void Exit1Click();
  void Newgame1Click();
  void Savegame1Click();
  void Loadgame1Click();
  void Highscore1Click();
  void Largeplayerturn1Click();
  void Showlastmove1Click();
  // Takes back the moves since the last position of a person to move, or makes them again.
  // Each does nothing while the board animates, while the computer is making its move, or
  // when there is nothing to take back or to make again.
  void Undomove1Click();
  // Asks the strongest level for the move of the player to move and frames it for 1.5 s.
  void Hint1Click();
  bool HintShown() const;
  QTimer HintTimer;  // how long a hint stays, 1500 ms
  void Redomove1Click();
  void Gamerules1Click();
  void About1Click();
  // Starts Green's move: the choice, the selection shown, then the pause (see ComputerTurn).
  void ComputerMove();
  // The computer's choice for the turn of `ticket` has come: the selection shows, the pause
  // starts. A choice for a turn that was abandoned is dropped.
  void ComputerChose(std::uint64_t ticket, const rules::Move& choice);
  // How many of the coming steps of the game loop are sure to show nothing (counted from
  // the last step made; GameLoopPacer::kForever: none will); the game timer sleeps through them.
  int QuietSteps() const;
  // The game loop runs from the end of FormCreate until the window closes, whether its
  // timer is ticking or asleep over a resting board.
  bool GameLoopRunning() const { return pacer_.Running(); }
  bool GameLoopDozing() const { return pacer_.Dozing(); }

  // The score file: where it lives (decided once at start-up, so the table is written where
  // it was read), and writing the table after a game (keeps a file that could not be read
  // aside before replacing it).
  const std::string& ScoreFilePath() const { return scores_.PathOf(computer::Level::Normal); }
  const std::string& ScoreFilePath(computer::Level level) const { return scores_.PathOf(level); }
  void SaveScores();

  // The computer's strength from its next move on (remembered between runs).
  computer::Level Strength() const { return strength_; }
  void SetStrength(computer::Level level);
  // Whether the worker thread, or the engine, is thinking about the computer's move.
  bool ComputerThinking() const { return thinker_.Thinking() || (engine_ && engine_->Thinking()); }

  // Makes an engine program Green's computer for this run (`--engine COMMAND`: the program,
  // then its arguments, separated by spaces). It is started at once and offered, checked, in
  // the strength menu under its name; it plays from the next move, and games against it enter
  // no high-score table. An engine that fails is reported, Normal plays on in its place (not
  // remembered), and the item stays, to start the engine afresh when chosen again.
  void UseEngine(const std::string& command);
  bool EngineStrength() const { return engineStrength_; }
  // The report of an engine's failure; tests may watch it.
  std::function<void(const QString& text)> ShowEngineFailure;

  // Replaces the board with one loaded from a saved game (see the load command).
  void LoadGameFile(const std::string& path);
  // The same, with a failure reported in a message box as the load command reports it.
  void OpenGameFile(const std::string& path);
  void SaveGameFile(const std::string& path);
  // File dialogs go through these, so tests can answer them; an empty string is a cancel.
  std::function<std::string()> AskSaveFileName;
  std::function<std::string()> AskOpenFileName;
  // The refusal of a file that is not a saved game; tests may watch it.
  std::function<void()> ShowIncorrectFile;
  // The exit question; tests may answer it. Returns true for OK.
  std::function<bool(const QString& text, const QString& title)> AskExit;

  // GameCommands: what the other windows may do
  const engine::GameState& Game() const override { return game_; }
  const engine::TScoreTable& ScoreTable() const override { return scores_.Table(ScoreLevel()); }
  computer::Level ScoreLevel() const override;
  const engine::ImageLists& Lists() const override { return lists_; }
  rules::Player Winner() const override { return winner_; }
  bool Assisted() const override { return assisted_; }
  const platform::Bitmap& IndicatorPicture() const override { return indicator_; }
  void DrawIndicator() override;
  void StartNewGame(int columns, int rows, bool computerPlaysGreen) override;
  void RecordResult(const std::optional<std::string>& winnerName) override;
  void SetMainEnabled(bool enabled) override { setEnabled(enabled); }
  bool AgainstEngine() const override { return computerPlays_ && engineInGame_; }

  // BoardHost
  void PlaceBoard(int width, int height) override;
  void RepaintBoard() override;
  void RepaintIndicator() override;
  void ShowGameOver() override;

  // Controls
  QMenu* File1 = nullptr;
  QAction* Newgame1 = nullptr;
  QAction* Savegame1 = nullptr;
  QAction* Loadgame1 = nullptr;
  QAction* Highscore1 = nullptr;
  QAction* Exit1 = nullptr;
  QMenu* Move1 = nullptr;
  QAction* Undomove1 = nullptr;
  QAction* Redomove1 = nullptr;
  QAction* Hint1 = nullptr;
  QMenu* Configuration1 = nullptr;
  QAction* Largeplayerturn1 = nullptr;
  QAction* Showlastmove1 = nullptr;
  QMenu* Computerstrength1 = nullptr;
  QAction* StrengthItems[4] = {};  // Easy, Normal, Hard, Expert: exclusive, the one played checked
  QAction* EngineItem = nullptr;   // the engine of --engine, after the levels, exclusive with them
  QMenu* Help1 = nullptr;
  QAction* Gamerules1 = nullptr;
  QAction* About1 = nullptr;
  QWidget* Panel1 = nullptr;
  BoardView* Image2 = nullptr;
  StatusBarWidget* StatusBar1 = nullptr;  // the numbers, lowest line
  StatusBarWidget* StatusBar2 = nullptr;  // the captions, coloured for the player to move
  platform::StatusBarModel& StatusBar1Model() { return statusBar1_; }
  platform::StatusBarModel& StatusBar2Model() { return statusBar2_; }
  platform::Bitmap& IndicatorPicture() { return indicator_; }
  QTimer Timer1;  // the game loop, 20 ms (sleeps through steps that show nothing)
  QTimer Timer2;  // random pulses, 100 ms, on the same beats as Timer1
  QTimer Timer3;  // the computer's pause, 1000 ms

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  // The arrow keys move the keyboard's cursor over the board; Space and Return press its cell.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormCreate();
  void BuildMenu();
  void BuildClient();
  void RetranslateUi();
  void BuildStrengthMenu();
  void ChooseEngine();
  // The engine failed; `itsTurn` when the computer's turn was waiting for its answer.
  void EngineFailed(const QString& failure, bool itsTurn);
  // The move chosen for the turn of `ticket` in `position`; none gives the turn up.
  void ComputerDecided(std::uint64_t ticket, const std::optional<rules::Move>& move);
  // A new or loaded game: a computer's move still being thought about is dropped, and the
  // new game counts for the strength set now.
  void BeginGameRecord();
  void ShowSecondary(MainWindowPeers::Secondary which);
  void ReadSettings();
  // A press on a cell of the board, by the mouse or the keyboard.
  void ClickCell(rules::Cell cell);
  bool BoardKey(int key);
  void ShowCursor();

  // Taking moves back (undo_commands.cpp)
  void StartHistory();   // a new or loaded game
  void RecordTurnEnd();  // a turn has ended in the board's position
  bool MayTakeBack() const;
  void UpdateMoveMenu();
  void GoTo(const std::optional<game::KeptPosition>& kept);
  void EndHint();  // a click, a key, a new or loaded game, a move taken back: the hint goes
  MoveThinker hintThinker_;

  const TForm6& chooser_;
  MainWindowPeers& peers_;
  engine::GameState game_;
  rules::Player winner_ = rules::kBlue;
  bool computerPlays_ = false;  // Green is played by the computer
  game::MoveHistory history_;
  bool assisted_ = false;       // a move was taken back in this game: its result is not entered
  BoardCursor cursor_;
  engine::ImageLists lists_;
  platform::Bitmap picture_;    // the board picture
  platform::Bitmap indicator_;  // the turn indicator's picture
  platform::StatusBarModel statusBar1_;
  platform::StatusBarModel statusBar2_;
  BackgroundView* Image1 = nullptr;
  mutable ScoreTables scores_;  // reads a level's table on first use
  computer::Level strength_ = computer::Level::Normal;
  computer::Level gameLevel_ = computer::Level::Normal;  // the weakest strength the computer played this game
  MoveThinker thinker_;
  std::unique_ptr<EngineThinker> engine_;  // with --engine, until the window closes
  bool engineStrength_ = false;            // Green's computer is the engine
  bool engineInGame_ = false;              // the engine played the computer in this game
  bool closing_ = false;
  bool placed_ = false;
  TickLog tickLog_;
  ComputerTurn computer_;
  GameLoopPacer pacer_{Timer1, [this] { Timer1Timer(); }, [this] { return QuietSteps(); },
                       [this] { return !game_.Plane || engine::BoardRests(game_); }};
};

}  // namespace forms
