// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game in progress, the front door to its parts: the board with what it draws on, the
// turn loop (turn_loop.h), the seats (seats.h), the one timeline (timeline.h), the rule of
// which table the result enters (table_rule.h), and the hint. It owns them and wires them
// once; it changes only through the operations below and tells what changed through its
// signals, which the main window wires once; it knows nothing of windows.
#include <QObject>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "computer/levels.h"
#include "engine/board_host.h"
#include "engine/game_state.h"
#include "game/animation_pace.h"
#include "game/computer_turn.h"
#include "game/game_player.h"
#include "game/level_player.h"
#include "game/move_thinker.h"
#include "game/seats.h"
#include "game/table_rule.h"
#include "game/timeline.h"
#include "game/turn_loop.h"
#include "platform/bitmap.h"
#include "platform/status_bar.h"

namespace game {

class EngineProgramPlayer;

// What a press on the board that made no move did.
enum class PressOutcome { Selected, Deselected, OutOfReach, NotMovable };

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
  // Shapes as well as colours: draws with `lists` from now on (Green's bubbles marked, when
  // on) and dots a jump's targets instead of cross-hatching them as a clone's; the board and
  // the indicator are drawn again at once.
  void UseShapes(bool on, engine::ImageLists lists);
  // How much of the board's motion the game loop shows, from its next beat.
  void SetAnimations(Animations animations) { loop_.SetAnimations(animations); }
  Animations AnimationsShown() const { return loop_.AnimationsShown(); }

  // Starts the first game, 7 × 7, and the game loop; the players are seated before.
  void Start();
  // Ends everything for good: thinking stops, the engine programs end, the timers stop and the
  // board is freed.
  void Close();
  // A new game of columns × rows, Blue to move, with the players seated now.
  void NewGame(int columns, int rows);
  // Replaces the board with the saved game in the file; false when the file is not a saved
  // game (the game goes on untouched). A file that cannot be read throws.
  bool Load(const std::string& path);
  void Save(const std::string& path) const;
  // Replaces the board with the position at the end of a record, which the game's record
  // continues; the players are seated before. A `helped` game (an opened record) enters no
  // table; one continued after the program ended keeps the help it had.
  void LoadRecord(const record::GameRecord& game, bool helped);

  // The record of the game: its start, the moves made, those taken back after them.
  const record::GameRecord& Record() const { return timeline_.Record(); }
  // The moves made to reach the board's position.
  std::size_t RecordPly() const { return timeline_.Ply(); }
  // The record up to the board's position, helped when the game is.
  record::GameRecord RecordUpToBoard() const;
  // Takes the game back to the position before move `ply` of the record, the same players
  // on, as a helped game (like Undo); does nothing while the board may not be replaced.
  void PlayFrom(std::size_t ply);

  // Whether a press on the board is taken now (press_rule.h), and none while the board is held
  // (a friend at another computer is asked to take back a move, and the answer is awaited).
  bool TakesPress() const;
  void HoldBoard(bool held) { boardHeld_ = held; }
  // A press on a cell of the board, by the mouse or the keyboard; ignored unless taken.
  void ClickCell(rules::Cell cell);
  // Takes back the moves since the last position of a person to move, or makes them again;
  // each does nothing unless it may (see CanUndo, CanRedo). With no person seated there is
  // no such position: the moves of a watched game are not taken back.
  void Undo();
  void Redo();
  bool CanUndo() const;
  bool CanRedo() const;
  // Where Undo would take the game back to, the moves left; none when it may not. While a
  // friend at another computer is to move, the board counts as at rest.
  std::optional<std::size_t> UndoTarget() const;
  // Takes the game back to the position after `ply` moves, as Undo would (a friend at another
  // computer agreed to it): a question to the player to move is dropped; nothing unless the
  // board then rests and `ply` lies back within the game. False when it must wait for the
  // board to rest.
  bool TakeBackTo(std::size_t ply);
  // Asks the strongest level for the move of the person to move and shows it for 1.5 s.
  void Hint();
  bool CanHint() const;
  void EndHint();
  // The hinted move while it shows, naming the bubble to select.
  std::optional<rules::Move> HintShown() const { return hint_; }

  // The players. Each is one of those the game holds; a player seated during a game plays
  // from its next move.
  void SetPlayer(rules::Player colour, GamePlayer& player);
  // Seats the player at once: one asked for the move now and replaced is not waited for, and
  // the new one is asked instead (a friend at another computer who left, or came back).
  void Reseat(rules::Player colour, GamePlayer& player);
  GamePlayer& PlayerOf(rules::Player colour) const { return seats_.Of(colour); }
  const Seats& Seated() const { return seats_; }
  GamePlayer& Person() { return person_; }
  LevelPlayer& Level(computer::Level level) { return *levels_[static_cast<std::size_t>(level)]; }
  // Starts the engine program of `command` (the program, then its arguments, separated by
  // spaces) for the colour's computer, which the game then holds; the game under way counts
  // as played against it.
  EngineProgramPlayer& AddEngineProgram(const std::string& command, rules::Player colour = rules::kGreen);
  EngineProgramPlayer* EngineProgram(rules::Player colour = rules::kGreen) const {
    return engineProgram_[colour].get();
  }
  // No player is asked for a move while held (the language chooser is up).
  void HoldComputer(bool held) { loop_.Hold(TurnLoop::Holder::LanguageChooser, held); }
  // The review holds the game while it is open: no player is asked for a move, and one that
  // is thinking is stopped, to be asked again once the hold ends. A move already chosen is
  // still made, on the board; once AtRest, nothing moves until the hold ends.
  void HoldForReview(bool held);
  // The board rests with no turn or game end pending and the computer not making its move:
  // the position shown is the game's, and only such a board may be replaced.
  bool AtRest() const;
  // A watched game (no person plays) waits while paused; Step lets its next move through.
  void Pause(bool paused) { loop_.Pause(paused); }
  bool Paused() const { return loop_.Paused(); }
  void Step() { loop_.Step(); }

  // The computer is making its move: from its choice to its second click, pause included.
  bool ComputerBusy() const { return loop_.Busy(); }
  ComputerTurn::Stage ComputerStage() const { return loop_.Stage(); }
  bool ComputerPausing() const { return loop_.Pausing(); }
  // A computer player is thinking about its move.
  bool ComputerThinking() const;
  // The winner of the last decided game (a draw keeps the one before).
  rules::Player Winner() const { return winner_; }
  // A move was taken back or a hint shown in this game: its result enters no table.
  bool Assisted() const { return table_.Helped(); }
  // The level whose table the game enters (table_rule.h).
  computer::Level ScoreLevel() const { return table_.Level(seats_); }
  // An engine program played in this game: its result enters no table.
  bool AgainstEngineProgram() const { return table_.AgainstEngineProgram(seats_); }
  // A friend at another computer played in this game: its result enters no table.
  bool WithFriend() const { return table_.WithFriend(); }
  // No person played in this game, which was only watched: its result enters no table.
  bool Watched() const { return !seats_.PersonPlays(); }

  // How many of the coming beats of the game loop are sure to show nothing (counted from the
  // last beat made; engine::kForever: none will); the game timer sleeps through them. As
  // designed, a beat is one step of the board.
  int QuietSteps() const { return loop_.QuietSteps(); }
  // The game loop runs from Start until Close, whether its timer ticks or sleeps over a
  // resting board.
  bool GameLoopRunning() const { return loop_.Running(); }
  bool GameLoopDozing() const { return loop_.Dozing(); }

  // The game loop's beat (Timer1, 20 ms: as many steps of the board as the animations setting
  // makes), the random pulses (Timer2, 100 ms), and the end of the computer's one-second pause
  // (Timer3).
  void Timer1Timer() { loop_.Timer1Timer(); }
  void Timer2Timer() { loop_.Timer2Timer(); }
  void Timer3Timer() { loop_.Timer3Timer(); }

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
  // The colour's engine program failed; the game has given up waiting for it.
  void playerFailed(rules::Player colour, const QString& name, const QString& failure);
  // A move was made on the board, by a person or a computer, naming the bubble that made it;
  // `turned` of the opponent's bubbles will turn when the new one has grown.
  void movePlayed(rules::Player mover, rules::Move move, int turned);
  // A press on the board was taken and made no move.
  void pressed(rules::Cell cell, PressOutcome outcome);
  // The timeline changed under a game that goes on: a move made, taken back or made again,
  // a game played from a move, a record's game continued, a hint shown (the game is helped).
  void timelineChanged();
  // A new or loaded game replaced the one before: nothing of the old timeline goes on.
  void gameReplaced();
  // The game is about to close with the program: the last moment to read it.
  void closing();

 private:
  // BoardHost: the board's calls, passed on as signals.
  void PlaceBoard(int width, int height) override;
  void RepaintBoard() override;
  void RepaintIndicator() override;
  void ShowGameOver() override;

  // Passes a press on a cell to the board; a move it makes goes into the record and is told.
  void PressCell(rules::Cell cell);
  // A game begins (the first, a new or a loaded one): a move still being thought about is
  // dropped, and the game counts for its players from now.
  void BeginGame();
  void StartRecord();
  // A player still thinking about its move stops, and the move is dropped.
  void DropThought();
  // Whether a person sits in the colour's seat: the positions taken back to.
  Timeline::PersonMoves PersonMoves() const;
  // Shows the position before move `ply` of the record.
  void GoTo(std::size_t ply);
  void EngineProgramFailed(rules::Player colour, const QString& failure, bool whileThinking);
  void StopThinking();

  engine::ImageLists lists_;
  platform::Bitmap picture_;
  platform::Bitmap indicator_;
  platform::StatusBarModel statusBar1_;
  platform::StatusBarModel statusBar2_;
  engine::GameState game_;

  QTimer hintTimer_;  // how long a hint stays, 1500 ms
  MoveThinker thinker_;      // the searching levels'
  MoveThinker hintThinker_;  // the hint's
  PersonPlayer person_;
  std::array<std::unique_ptr<LevelPlayer>, 4> levels_;
  std::array<std::unique_ptr<EngineProgramPlayer>, 2> engineProgram_;  // a colour's, with --engine

  Seats seats_;
  bool boardHeld_ = false;
  Timeline timeline_;
  TableRule table_;
  TurnLoop loop_;
  bool hintedThisTurn_ = false;  // a hint showed since the last move
  std::optional<rules::Move> hint_;
  rules::Player winner_ = rules::kBlue;
};

}  // namespace game
