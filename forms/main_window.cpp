// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/main_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <atomic>

#include "engine/computer_player.h"
#include "engine/position_of_board.h"
#include "engine/animation.h"
#include "engine/geometry.h"
#include "engine/play_plane.h"
#include "engine/status.h"
#include "forms/application.h"
#include "forms/artwork.h"
#include "forms/board_view.h"
#include "forms/computer_strength.h"
#include "forms/control_placement.h"
#include "forms/fonts.h"
#include "forms/program_folder.h"
#include "forms/settings.h"
#include "forms/status_bar_widget.h"
#include "forms/turn_indicator_window.h"
#include "forms/language_chooser.h"
#include "platform/binary_file.h"
#include "platform/random.h"

namespace forms {

namespace {
constexpr int kBoardAreaHeight = TForm1::kClientHeight - 2 * StatusBarWidget::kHeight;  // 396
const char* const kExitQuestion = QT_TRANSLATE_NOOP("forms::TForm1", "Do you want really leave the game ?");
const char* const kExitTitle = QT_TRANSLATE_NOOP("forms::TForm1", "Warning !!");
}  // namespace

TForm1::TForm1(const TForm6& chooser, MainWindowPeers& peers) : chooser_(chooser), peers_(peers) {
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setFont(DialogFont());
  lists_ = LoadImageLists();
  indicator_.SetSize(64, 64);
  indicator_.Fill(indicator_.Bounds(), platform::clBtnFace);
  game_.display = {&picture_, &lists_, &statusBar1_, &statusBar2_, &indicator_, this};
  strength_ = StoredStrength();
  BuildMenu();
  BuildClient();
  RetranslateUi();

  Timer1.setInterval(20);
  Timer1.setTimerType(Qt::PreciseTimer);
  Timer2.setInterval(100);
  Timer2.setTimerType(Qt::PreciseTimer);
  Timer3.setInterval(1000);
  connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
  connect(&Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
  Timer3.setSingleShot(true);
  connect(&Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
  Timer2.start();
  FormCreate();
}

TForm1::~TForm1() {
  pacer_.Stop();
  Timer2.stop();
  Timer3.stop();
  game_.Plane.reset();
}

void TForm1::FormCreate() {
  platform::Randomize();
  QDir::setCurrent(ProgramFolder());
  // Beside the program, or in the user's data folder for an installed copy; never relative to
  // whatever the current directory becomes later.
  scores_.Open();
  gameLevel_ = strength_;
  computerPlays_ = true;
  game_.Plane = std::make_unique<engine::TPlayPlane>(game_, 7, 7);
  StartHistory();
  // Both timers start together, so that every fifth game step and a pulse share one wake-up.
  pacer_.Start();
  Timer2.start();
}

void TForm1::BuildMenu() {
  // The captions come from RetranslateUi.
  File1 = menuBar()->addMenu(QString());
  Newgame1 = File1->addAction(QString(), this, &TForm1::Newgame1Click);
  Newgame1->setShortcut(QKeySequence(Qt::Key_F2));
  Savegame1 = File1->addAction(QString(), this, [this] { Guarded([this] { Savegame1Click(); }); });
  Loadgame1 = File1->addAction(QString(), this, [this] { Guarded([this] { Loadgame1Click(); }); });
  Highscore1 = File1->addAction(QString(), this, &TForm1::Highscore1Click);
  Highscore1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  File1->addSeparator();
  Exit1 = File1->addAction(QString(), this, &TForm1::Exit1Click);
  Exit1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));

  Move1 = menuBar()->addMenu(QString());
  Undomove1 = Move1->addAction(QString(), this, &TForm1::Undomove1Click);
  Undomove1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  Redomove1 = Move1->addAction(QString(), this, &TForm1::Redomove1Click);
  Redomove1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  Hint1 = Move1->addAction(QString(), this, &TForm1::Hint1Click);
  Hint1->setShortcut(QKeySequence(Qt::Key_H));
  HintTimer.setSingleShot(true);
  HintTimer.setInterval(1500);
  connect(&HintTimer, &QTimer::timeout, this, &TForm1::EndHint);

  Configuration1 = menuBar()->addMenu(QString());
  Largeplayerturn1 = Configuration1->addAction(QString());
  Largeplayerturn1->setCheckable(true);
  Showlastmove1 = Configuration1->addAction(QString());
  Showlastmove1->setCheckable(true);
  ReadSettings();
  connect(Largeplayerturn1, &QAction::toggled, this, [this](bool on) {
    peers_.SetIndicatorVisible(on);
    WriteSetting(Setting::LargePlayerTurn, on);
  });
  connect(Showlastmove1, &QAction::toggled, this, [this](bool on) {
    game_.display.showLastMove = on;
    if (game_.Plane) game_.Plane->RedrawFrames();
    WriteSetting(Setting::ShowLastMove, on);
  });
  BuildStrengthMenu();

  Help1 = menuBar()->addMenu(QString());
  Gamerules1 = Help1->addAction(QString(), this, &TForm1::Gamerules1Click);
  Help1->addSeparator();
  About1 = Help1->addAction(QString(), this, &TForm1::About1Click);
  // Shortcuts work while the window is enabled, whether or not the menu is open.
  for (QAction* action : {Newgame1, Highscore1, Exit1, Undomove1, Redomove1, Hint1})
    action->setShortcutContext(Qt::WindowShortcut);
}

// The options remembered from the last run; the indicator window itself comes up with the
// main window.
void TForm1::ReadSettings() {
  Largeplayerturn1->setChecked(ReadSetting(Setting::LargePlayerTurn));
  Showlastmove1->setChecked(ReadSetting(Setting::ShowLastMove));
  game_.display.showLastMove = Showlastmove1->isChecked();
}

void TForm1::RetranslateUi() {
  setWindowTitle(tr("Kalmex Bubbles"));
  File1->setTitle(tr("File"));
  Newgame1->setText(tr("New game"));
  Savegame1->setText(tr("Save game"));
  Loadgame1->setText(tr("Load game"));
  Highscore1->setText(tr("High score"));
  Exit1->setText(tr("Exit"));
  Move1->setTitle(tr("Move"));
  Undomove1->setText(tr("Undo move"));
  Redomove1->setText(tr("Redo move"));
  Hint1->setText(tr("Hint"));
  Configuration1->setTitle(tr("Configuration"));
  Largeplayerturn1->setText(tr("Large player turn"));
  Showlastmove1->setText(tr("Show last move"));
  Computerstrength1->setTitle(tr("Computer strength"));
  for (int i = 0; i < 4; ++i) StrengthItems[i]->setText(LevelCaption(computer::Level(i)));
  Help1->setTitle(tr("Help"));
  Gamerules1->setText(tr("Game rules"));
  About1->setText(tr("About"));
  static const char* const captions[platform::StatusBarModel::kPanels] = {
      QT_TR_NOOP("Blue"), QT_TR_NOOP("Green"), QT_TR_NOOP("Total"), QT_TR_NOOP("Round"), QT_TR_NOOP("Plane size")};
  for (int panel = 0; panel < platform::StatusBarModel::kPanels; ++panel)
    statusBar2_.SetPanelText(panel, tr(captions[panel]).toStdString());
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QMainWindow::changeEvent(event);
}

void TForm1::BuildClient() {
  auto* client = new QWidget(this);
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  Image1 = new BackgroundView(LoadBackground(), client);
  Image1->setGeometry(0, 0, kClientWidth, kBoardAreaHeight);
  Panel1 = new QWidget(client);
  Image2 = new BoardView(picture_, Panel1);
  Image2->OnMouseDown = [this](int x, int y) { Image2MouseDown(x, y); };
  StatusBar2 = new StatusBarWidget(statusBar2_, client);
  StatusBar2->setGeometry(0, kBoardAreaHeight, kClientWidth, StatusBarWidget::kHeight);
  StatusBar1 = new StatusBarWidget(statusBar1_, client);
  StatusBar1->setGeometry(0, kBoardAreaHeight + StatusBarWidget::kHeight, kClientWidth, StatusBarWidget::kHeight);
}

// The game loop.
void TForm1::Timer1Timer() {
  if (!pacer_.CatchingUp())
    tickLog_.Mark(!game_.AllIdle          ? TickLog::Found::Animation
                  : computer_.Busy()      ? TickLog::Found::ComputerTurn
                                          : TickLog::Found::Rest);
  if (!game_.Plane || computer_.Busy()) return;
  const bool turnEnding = game_.TurnFinished;
  game_.Plane->Tick();
  if (turnEnding && !game_.TurnFinished) RecordTurnEnd();
  Image2->ShowChanges(false);
  if (game_.AllIdle && game_.Plane->FPlayer() == rules::kGreen && computerPlays_) ComputerMove();
  UpdateMoveMenu();
  pacer_.AfterStep();
}

int TForm1::QuietSteps() const {
  if (!game_.Plane) return GameLoopPacer::kForever;
  // With Green to move the computer is asked at every step, and draws anew even when it
  // finds no move; its pause keeps the loop awake too.
  if (computer_.Busy() || (computerPlays_ && game_.Plane->FPlayer() == rules::kGreen)) return 0;
  if (!picture_.Dirty().Empty()) return 0;  // drawn by a click, to be shown by the next step
  static_assert(GameLoopPacer::kForever == engine::kForever);
  return engine::QuietSteps(game_);
}

void TForm1::Timer2Timer() { engine::StartRandomPulse(game_); }

void TForm1::Image2MouseDown(int X, int Y) {
  // While a button is held the board keeps the mouse, so a second button pressed after the
  // pointer left it arrives here from outside the picture, where no cell of the board lies.
  const bool onPicture = X >= 0 && Y >= 0 && X < picture_.Width() && Y < picture_.Height();
  cursor_.Pressed(onPicture ? std::optional(engine::PixelToCell(X, Y)) : std::nullopt);
  ShowCursor();
  if (onPicture) ClickCell(engine::PixelToCell(X, Y));
}

void TForm1::ClickCell(rules::Cell cell) {
  EndHint();
  if (!game_.Plane || !game_.AllIdle || computer_.Busy()) return;
  game_.Plane->Click(cell.X, cell.Y);
  UpdateMoveMenu();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (!BoardKey(event->key())) QMainWindow::keyPressEvent(event);
}

bool TForm1::BoardKey(int key) {
  if (!game_.Plane) return false;
  EndHint();
  const int columns = game_.Plane->FSizeX(), rows = game_.Plane->FSizeY();
  switch (key) {
    case Qt::Key_Left: cursor_.Step(-1, 0, columns, rows); break;
    case Qt::Key_Right: cursor_.Step(1, 0, columns, rows); break;
    case Qt::Key_Up: cursor_.Step(0, -1, columns, rows); break;
    case Qt::Key_Down: cursor_.Step(0, 1, columns, rows); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A press before any arrow key only brings the cursor up, where it would act.
      if (const auto cell = cursor_.Shown()) ClickCell(*cell);
      cursor_.Show();
      break;
    default: return false;
  }
  ShowCursor();
  return true;
}

void TForm1::ShowCursor() { Image2->SetCursor(cursor_.Shown()); }

void TForm1::SetComputerPlays(bool on) {
  computerPlays_ = on;
  UpdateMoveMenu();
}

void TForm1::ComputerMove() {
  if (!game_.Plane) return;
  const std::uint64_t ticket = computer_.Begin();
  if (engineStrength_) {
    // Asked only for a move there is: with none, the turn cycle ends the game.
    const rules::Position position = engine::PositionOf(*game_.Plane);
    if (position.IsOver()) {
      computer_.Abandon();
      return;
    }
    engineInGame_ = true;
    engine_->Think(ticket, position, [this, ticket](const rules::Move& move) { ComputerDecided(ticket, move); });
    return;
  }
  gameLevel_ = std::min(gameLevel_, strength_);
  if (strength_ == computer::Level::Normal) {
    // The greedy player of one move ahead, on the board itself, drawing its coins from the
    // program's generator.
    const auto choice = engine::ChooseComputerMove(game_);
    if (choice) ComputerChose(ticket, *choice);
    else computer_.Abandon();
    return;
  }
  // The other levels play on the rules' own copy of the position, with a generator of their
  // own seeded from the program's; the searching ones think on the worker thread.
  const rules::Position position = engine::PositionOf(*game_.Plane);
  const platform::RandomGenerator rng(std::uint32_t(platform::Random(0x7FFFFFFF)));
  const computer::SearchLimits limits = computer::DefaultLimits(strength_);
  if (strength_ == computer::Level::Easy) {
    const std::atomic<bool> never{false};
    platform::RandomGenerator own = rng;
    computer::SearchTables none;  // Easy does not search
    ComputerDecided(ticket, computer::ChooseMove(strength_, position, limits, never, own, none));
    return;
  }
  thinker_.Think(strength_, position, limits, rng,
                 [this, ticket](std::optional<rules::Move> move) { ComputerDecided(ticket, move); });
}

void TForm1::ComputerDecided(std::uint64_t ticket, const std::optional<rules::Move>& move) {
  if (!move) {
    computer_.Abandon();
    return;
  }
  ComputerChose(ticket, *move);
}

void TForm1::ComputerChose(std::uint64_t ticket, const rules::Move& choice) {
  if (!game_.Plane || !computer_.Chosen(ticket, choice)) return;
  const rules::Cell from = game_.Plane->Shape().From(choice);
  game_.Plane->Click(from.X, from.Y);
  RepaintBoard();
  UpdateMoveMenu();
  // The selection stays on screen for a second; the game steps wait meanwhile.
  Timer3.start();
}

// The end of the computer's pause.
void TForm1::Timer3Timer() {
  const auto choice = computer_.FinishPause();
  // A new or loaded game may have replaced the position during the pause: the move goes on
  // only while the computer's selection still stands, so that a stale click never selects a
  // bubble of Blue's.
  if (!choice || !game_.Plane) return;
  engine::TPlayPlane& board = *game_.Plane;
  const rules::Cell from = board.Shape().From(*choice), to = board.Shape().To(*choice);
  if (!board.FSelected() || board.FPlayer() != rules::kGreen || board.FSelX() != from.X || board.FSelY() != from.Y)
    return;
  board.Click(to.X, to.Y);
  RepaintBoard();
  UpdateMoveMenu();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  // In the language the chooser shows now: the question may come before the language is
  // confirmed, from the chooser's Exit button.
  const QString text = chooser_.Translated("forms::TForm1", kExitQuestion);
  const QString title = chooser_.Translated("forms::TForm1", kExitTitle);
  bool ok = false;
  if (AskExit) {
    ok = AskExit(text, title);
  } else {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setEscapeButton(QMessageBox::Cancel);
    ok = box.exec() == QMessageBox::Ok;
  }
  if (!ok) {
    event->ignore();
    return;
  }
  closing_ = true;
  thinker_.Stop();
  EndHint();
  engine_.reset();  // the engine program ends with the window
  pacer_.Stop();
  Timer2.stop();
  Timer3.stop();
  computer_.Abandon();
  game_.Plane.reset();
  event->accept();
  QCoreApplication::quit();
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (placed_) return;
  placed_ = true;  // centred on the screen when first shown
  adjustSize();
  CentreOnScreen(this);
  // Remembered from the last run, the indicator comes up with the game.
  if (Largeplayerturn1->isChecked()) peers_.SetIndicatorVisible(true);
}

void TForm1::Exit1Click() { close(); }

void TForm1::ShowSecondary(MainWindowPeers::Secondary which) { peers_.ShowSecondary(which); }

void TForm1::Newgame1Click() {
  SetMainEnabled(false);
  ShowSecondary(MainWindowPeers::Secondary::NewGame);
}

void TForm1::Highscore1Click() {
  SetMainEnabled(false);
  ShowSecondary(MainWindowPeers::Secondary::HighScore);
}

void TForm1::Gamerules1Click() {
  SetMainEnabled(false);
  ShowSecondary(MainWindowPeers::Secondary::Rules);
}

void TForm1::About1Click() {
  ShowSecondary(MainWindowPeers::Secondary::About);
  SetMainEnabled(false);
}

void TForm1::Largeplayerturn1Click() { Largeplayerturn1->toggle(); }

void TForm1::Showlastmove1Click() { Showlastmove1->toggle(); }

void TForm1::PlaceBoard(int width, int height) {
  const platform::Rect r = engine::BoardPanelRect(kClientWidth, kClientHeight, width, height);
  Panel1->setGeometry(r.left, r.top, width, height);
  Image2->setGeometry(0, 0, width, height);
  cursor_.Fit((width - 1) / engine::kCellPitch, (height - 1) / engine::kCellPitch);
  ShowCursor();
}

void TForm1::RepaintBoard() { Image2->ShowChanges(true); }

void TForm1::RepaintIndicator() { peers_.RepaintIndicator(); }

void TForm1::ShowGameOver() {
  // A draw keeps the winner of the game before.
  if (game_.BlueCount != game_.GreenCount) winner_ = game_.BlueCount > game_.GreenCount ? rules::kBlue : rules::kGreen;
  ShowSecondary(MainWindowPeers::Secondary::GameOver);
}

void TForm1::DrawIndicator() {
  if (game_.Plane) engine::DrawIndicator(game_, game_.Plane->FPlayer());
}

void TForm1::StartNewGame(int columns, int rows, bool computerPlaysGreen) {
  BeginGameRecord();
  computerPlays_ = computerPlaysGreen;
  // A turn or a game end still pending from the old board must not run on the new one.
  game_.TurnFinished = false;
  game_.GameOverPending = false;
  game_.Plane->Restart(columns, rows);
  engine::ShowTurn(game_, rules::kBlue);
  StartHistory();
}

void TForm1::RecordResult(const std::optional<std::string>& winnerName) {
  constexpr std::size_t kResultSlot = 10;  // the working slot of the score table
  if (winnerName)
    engine::FillResult(ScoreTable()[kResultSlot], *winnerName, winner_, game_.BlueCount, game_.GreenCount,
                       game_.TotalCount);
  SaveScores();
}

computer::Level TForm1::ScoreLevel() const { return computerPlays_ ? gameLevel_ : computer::Level::Normal; }

void TForm1::BeginGameRecord() {
  EndHint();
  if (computer_.Current() == ComputerTurn::Stage::Choosing) {
    thinker_.Stop();
    if (engine_) engine_->Stop();
    computer_.Abandon();
  }
  gameLevel_ = strength_;
  engineInGame_ = engineStrength_;
  if (engine_) engine_->NewGame();
}

void TForm1::BuildStrengthMenu() {
  Computerstrength1 = Configuration1->addMenu(QString());
  auto* group = new QActionGroup(this);
  for (int i = 0; i < 4; ++i) {
    const auto level = computer::Level(i);
    StrengthItems[i] = Computerstrength1->addAction(QString(), this, [this, level] { SetStrength(level); });
    StrengthItems[i]->setCheckable(true);
    StrengthItems[i]->setActionGroup(group);
  }
  StrengthItems[static_cast<int>(strength_)]->setChecked(true);
}

void TForm1::SetStrength(computer::Level level) {
  strength_ = level;
  engineStrength_ = false;
  StrengthItems[static_cast<int>(level)]->setChecked(true);
  StoreStrength(level);
}

void TForm1::UseEngine(const std::string& command) {
  engine_ = std::make_unique<EngineThinker>(
      command, [this](const QString& name) { EngineItem->setText(name); },
      [this](const QString& failure, bool itsTurn) { EngineFailed(failure, itsTurn); });
  Computerstrength1->addSeparator();
  EngineItem = Computerstrength1->addAction(engine_->Name(), this, [this] { ChooseEngine(); });
  EngineItem->setCheckable(true);
  EngineItem->setActionGroup(StrengthItems[0]->actionGroup());
  ChooseEngine();
  engineInGame_ = true;  // the game under way is played against it
}

void TForm1::ChooseEngine() {
  engineStrength_ = true;
  EngineItem->setChecked(true);
}

void TForm1::EngineFailed(const QString& failure, bool itsTurn) {
  const QString name = EngineItem->text();
  // Normal for this run only: the strength remembered stays the user's choice.
  if (engineStrength_) {
    engineStrength_ = false;
    strength_ = computer::Level::Normal;
    StrengthItems[static_cast<int>(strength_)]->setChecked(true);
  }
  // The next step of the game loop asks again, now Normal.
  if (itsTurn) computer_.Abandon();
  const QString text = tr("The engine \"%1\" has failed, so the computer plays at Normal strength.").arg(name) +
                       "\n\n" + tr("What the engine did: %1.").arg(failure);
  if (ShowEngineFailure) {
    ShowEngineFailure(text);
  } else {
    QMessageBox box(QMessageBox::Warning, tr("Kalmex Bubbles"), text, QMessageBox::Ok, this);
    box.exec();
  }
}

void TForm1::SaveScores() { scores_.Save(ScoreLevel()); }

}  // namespace forms
