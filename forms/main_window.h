// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TForm1: the main window. It shows the game in progress (the board picture, the two status
// bars) under the menu, passes the mouse's and the keyboard's presses on to it, and asks the
// exit question. The game itself, its loop and its players live in game::GameInProgress.
#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <string>

#include "computer/levels.h"
#include "engine/score_table.h"
#include "forms/board/board_cursor.h"
#include "forms/game_commands.h"
#include "forms/shell/record_commands.h"
#include "forms/shell/score_tables.h"
#include "game/game_in_progress.h"
#include "game/network_game.h"

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace forms {

class BoardView;
class DisplayOptions;
class BackgroundView;
class BoardNarrator;
class SpokenNotice;
class Dialogs;
class StatusBarWidget;
class TForm6;
class ReviewWindow;
class NetworkGameDialog;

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

class TForm1 : public QMainWindow, public GameCommands {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 632;
  static constexpr int kClientHeight = 434;

  // The chooser tells the language of the exit question; `dialogs` asks the user.
  TForm1(const TForm6& chooser, MainWindowPeers& peers, Dialogs& dialogs);
  ~TForm1() override;

  // The game in progress.
  game::GameInProgress& Game() { return game_; }

  // Makes an engine program the computer's player for this run (`--engine COMMAND`: the
  // program, then its arguments, separated by spaces). It is started at once and offered,
  // checked, in the strength menu under its name; it plays from the next move, and games
  // against it enter no high-score table. An engine program that fails is reported, Normal
  // plays on in its place (not remembered), and the item stays, to start it afresh when chosen.
  // With `colour` Blue, the engine program plays Blue's computer, and the computer plays Blue
  // for this run (not remembered).
  void UseEngine(const std::string& command, rules::Player colour = rules::kGreen);
  // Replaces the board with a saved game or a record, told apart by their contents; a failure
  // is reported as the load command or the open-record command reports it.
  void OpenGameFile(const std::string& path);
  // Hosts a network game at once on `port` (a new 7 × 7 game, or the game on the board when
  // `continueBoard`; this side Blue), or joins the one at `address` (host:port), with the join
  // code; File > Network game's dialog shows the waiting.
  void HostAtOnce(quint16 port, const QString& code, bool continueBoard = false);
  void JoinAtOnce(const QString& address, const QString& code);
  // Where a level's score file lives (decided once at start-up, so the table is written where
  // it was read).
  const std::string& ScoreFilePath(computer::Level level) const { return scores_.PathOf(level); }

  // GameCommands: what the other windows may do
  const engine::GameState& State() const override { return game_.State(); }
  const engine::TScoreTable& ScoreTable() const override { return scores_.Table(ScoreLevel()); }
  computer::Level ScoreLevel() const override { return game_.ScoreLevel(); }
  const engine::ImageLists& Lists() const override { return game_.Lists(); }
  rules::Player Winner() const override { return game_.Winner(); }
  bool Assisted() const override { return game_.Assisted(); }
  bool AgainstEngineProgram() const override { return game_.AgainstEngineProgram(); }
  bool Watched() const override { return game_.Watched(); }
  bool WithFriend() const override { return game_.WithFriend(); }
  const platform::Bitmap& IndicatorPicture() const override { return game_.IndicatorPicture(); }
  void DrawIndicator() override { game_.DrawIndicator(); }
  void StartNewGame(int columns, int rows, bool computerPlaysGreen) override;
  void RecordResult(const std::optional<std::string>& winnerName) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  // The arrow keys move the keyboard's cursor over the board; Space and Return press its cell.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Handlers of the menu and the board
  void Image2MouseDown(int X, int Y);
  void Exit1Click();
  void Newgame1Click();
  void Savegame1Click();
  void Loadgame1Click();
  void Highscore1Click();
  void Gamerules1Click();
  void About1Click();
  // Opens the review of the game in progress once the board rests, holding the game from now
  // until the review closes; the main window waits while it is up.
  void Review1Click();
  void OpenWaitingReview();
  void Repeatlastmove1Click();
  // Opens the network game's dialog, or offers to leave the network game under way.
  void Networkgame1Click();
  NetworkGameDialog* OpenNetworkDialog();
  void WireNetworkGame();
  void FriendGone(const QString& why);
  // The title says with whom a network game is played, or for whom it waits.
  void ShowNetworkTitle();
  // While a network game is on, what would replace its game is refused with a word why.
  bool RefusedInNetworkGame();
  void Undomove1Click();
  // Loads a saved game; a file that is not one is refused with a message.
  void LoadGameFile(const std::string& path);

  void FormCreate();
  void BuildMenu();
  void BuildClient();
  void BuildStrengthMenu();
  // Configuration > Players: who plays Blue in new games, a person or the computer; Green's
  // player is the new-game dialog's choice.
  void BuildPlayersMenu();
  // The computer that plays Blue: Blue's engine program, or the level chosen in the strength menu.
  game::GamePlayer& BlueComputer();
  void WireGame();
  void RetranslateUi();
  void ReadSettings();
  // The computer chosen in the strength menu plays Green from its next move, and a level
  // playing Blue takes the new strength too.
  void ChooseComputer(game::GamePlayer& player);
  game::GamePlayer& ChosenComputer();
  void PlayerFailed(rules::Player colour, const QString& name, const QString& failure);
  void PlaceBoard(int width, int height);
  void UpdateMoveMenu();
  void BuildRecordCommands();
  // The computer a record put on Green shows checked in the strength menu.
  void ShowChosenComputer(game::GamePlayer& player);
  bool BoardKey(int key);
  void ShowCursor();

  const TForm6& chooser_;
  MainWindowPeers& peers_;
  Dialogs& dialogs_;
  game::GameInProgress game_;
  mutable ScoreTables scores_;  // reads a level's table on first use
  RecordCommands records_;
  game::NetworkGame network_;
  QPointer<NetworkGameDialog> networkDialog_;  // while it is up
  BoardCursor cursor_;
  bool closing_ = false;
  bool placed_ = false;

  // Controls (their object names are the classic ones)
  QMenu* File1 = nullptr;
  QAction* Newgame1 = nullptr;
  QAction* Savegame1 = nullptr;
  QAction* Loadgame1 = nullptr;
  QAction* Saverecord1 = nullptr;
  QAction* Openrecord1 = nullptr;
  QAction* Continuelastgame1 = nullptr;
  QAction* Networkgame1 = nullptr;
  QAction* Highscore1 = nullptr;
  QAction* Exit1 = nullptr;
  QMenu* Move1 = nullptr;
  QAction* Undomove1 = nullptr;
  QAction* Redomove1 = nullptr;
  QAction* Hint1 = nullptr;
  QAction* Review1 = nullptr;
  QPointer<ReviewWindow> review_;  // while it is up
  bool reviewWaits_ = false;       // for the board to rest
  QAction* Repeatlastmove1 = nullptr;
  QAction* WatchSeparator = nullptr;
  QAction* Pause1 = nullptr;     // a watched game waits
  QAction* Nextmove1 = nullptr;  // and lets one move through
  QMenu* Configuration1 = nullptr;
  QAction* Largeplayerturn1 = nullptr;
  QAction* Showlastmove1 = nullptr;
  DisplayOptions* displayOptions_ = nullptr;  // Shapes as well as colours, Animations
  QAction* Movepreview1 = nullptr;
  QMenu* Computerstrength1 = nullptr;
  QActionGroup* strengthGroup_ = nullptr;
  QAction* StrengthItems[4] = {};  // Easy, Normal, Hard, Expert: exclusive, the one played checked
  QAction* EngineItem = nullptr;   // the engine program of --engine, after the levels
  QMenu* Players1 = nullptr;
  QAction* Bluehuman1 = nullptr;     // a person plays Blue in new games (as at first)
  QAction* Bluecomputer1 = nullptr;  // the computer plays Blue in new games
  QMenu* Help1 = nullptr;
  QAction* Gamerules1 = nullptr;
  QAction* About1 = nullptr;
  QWidget* Panel1 = nullptr;
  BackgroundView* Image1 = nullptr;
  BoardView* Image2 = nullptr;
  StatusBarWidget* StatusBar1 = nullptr;  // the numbers, lowest line
  StatusBarWidget* StatusBar2 = nullptr;  // the captions, coloured for the player to move
  SpokenNotice* notice_ = nullptr;        // what happened, for screen readers
  BoardNarrator* narrator_ = nullptr;
};

}  // namespace forms
