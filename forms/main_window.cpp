// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>

#include "engine/geometry.h"
#include "engine/play_plane.h"
#include "forms/accessibility/board_narrator.h"
#include "forms/accessibility/spoken_notice.h"
#include "forms/board/artwork.h"
#include "forms/board/board_view.h"
#include "forms/language_chooser.h"
#include "forms/review_window.h"
#include "forms/shell/application.h"
#include "forms/shell/computer_strength.h"
#include "forms/shell/control_placement.h"
#include "forms/shell/dialogs.h"
#include "forms/shell/display_options.h"
#include "forms/shell/fonts.h"
#include "forms/shell/program_folder.h"
#include "forms/shell/settings.h"
#include "forms/shell/standard_keys.h"
#include "forms/status_bar_widget.h"
#include "game/engine_program_player.h"
#include "game/record_files.h"
#include "platform/random.h"

namespace forms {

namespace {
constexpr int kBoardAreaHeight = TForm1::kClientHeight - 2 * StatusBarWidget::kHeight;  // 396
const char* const kExitQuestion = QT_TRANSLATE_NOOP("forms::TForm1", "Do you want really leave the game ?");
const char* const kExitTitle = QT_TRANSLATE_NOOP("forms::TForm1", "Warning !!");

// A menu command under its classic name, which tests and assistive technology find it by.
QAction* AddCommand(QMenu* menu, const char* name) {
  QAction* action = menu->addAction(QString());
  action->setObjectName(QString::fromLatin1(name));
  return action;
}
}  // namespace

TForm1::TForm1(const TForm6& chooser, MainWindowPeers& peers, Dialogs& dialogs)
    : chooser_(chooser),
      peers_(peers),
      dialogs_(dialogs),
      game_(LoadImageLists()),
      records_(game_, dialogs_, *this, [this](game::GamePlayer& player) { ShowChosenComputer(player); }),
      network_(game_, [this]() -> game::GamePlayer& { return ChosenComputer(); }) {
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setFont(DialogFont());
  BuildMenu();
  BuildClient();
  WireGame();
  WireNetworkGame();
  RetranslateUi();
  FormCreate();
}

// The review gives the board back to the game, and the narrator reads the game: the game goes
// before the window's children are deleted, so both go first.
TForm1::~TForm1() {
  delete review_.data();
  Image2->OnMouseOver = nullptr;
  delete narrator_;
}

void TForm1::FormCreate() {
  platform::Randomize();
  QDir::setCurrent(ProgramFolder());
  // Beside the program, or in the user's data folder for an installed copy; never relative to
  // whatever the current directory becomes later.
  scores_.Open();
  // In the first game the computer plays Green, and Blue as chosen in Players.
  if (Bluecomputer1->isChecked()) game_.SetPlayer(rules::kBlue, BlueComputer());
  game_.SetPlayer(rules::kGreen, ChosenComputer());
  game_.Start();
}

// The game tells what changed; the window shows it.
void TForm1::WireGame() {
  connect(&game_, &game::GameInProgress::boardPlaced, this, &TForm1::PlaceBoard);
  connect(&game_, &game::GameInProgress::pictureChanged, this, [this](bool now) { Image2->ShowChanges(now); });
  connect(&game_, &game::GameInProgress::indicatorChanged, this, [this] { peers_.RepaintIndicator(); });
  connect(&game_, &game::GameInProgress::gameOver, this,
          [this] { peers_.ShowSecondary(MainWindowPeers::Secondary::GameOver); });
  connect(&game_, &game::GameInProgress::commandsChanged, this, &TForm1::UpdateMoveMenu);
  connect(&game_, &game::GameInProgress::commandsChanged, this, &TForm1::OpenWaitingReview);
  connect(&game_, &game::GameInProgress::hintChanged, this, [this] {
    if (const auto hint = game_.HintShown()) Image2->SetHint(*hint, game_.State().Plane->Shape());
    else Image2->ClearHint();
  });
  connect(&game_, &game::GameInProgress::playerFailed, this, &TForm1::PlayerFailed);
}

// The record commands sit between loading a game and the high score, set apart.
void TForm1::BuildRecordCommands() {
  File1->addSeparator();
  Saverecord1 = AddCommand(File1, "Saverecord1");
  connect(Saverecord1, &QAction::triggered, this, [this] { Guarded([this] { records_.SaveRecord(); }); });
  Openrecord1 = AddCommand(File1, "Openrecord1");
  connect(Openrecord1, &QAction::triggered, this, [this] {
    if (!RefusedInNetworkGame()) Guarded([this] { records_.OpenRecord(); });
  });
  Continuelastgame1 = AddCommand(File1, "Continuelastgame1");
  connect(Continuelastgame1, &QAction::triggered, this, [this] {
    if (!RefusedInNetworkGame()) Guarded([this] { records_.ContinueLastGame(); });
    UpdateMoveMenu();
  });
  Networkgame1 = AddCommand(File1, "Networkgame1");
  connect(Networkgame1, &QAction::triggered, this, [this] { Guarded([this] { Networkgame1Click(); }); });
  File1->addSeparator();
}

void TForm1::BuildMenu() {
  // The captions come from RetranslateUi.
  File1 = menuBar()->addMenu(QString());
  Newgame1 = AddCommand(File1, "Newgame1");
  Newgame1->setShortcut(QKeySequence(Qt::Key_F2));
  connect(Newgame1, &QAction::triggered, this, &TForm1::Newgame1Click);
  Savegame1 = AddCommand(File1, "Savegame1");
  connect(Savegame1, &QAction::triggered, this, [this] { Guarded([this] { Savegame1Click(); }); });
  Loadgame1 = AddCommand(File1, "Loadgame1");
  connect(Loadgame1, &QAction::triggered, this, [this] { Guarded([this] { Loadgame1Click(); }); });
  BuildRecordCommands();
  Highscore1 = AddCommand(File1, "Highscore1");
  Highscore1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  connect(Highscore1, &QAction::triggered, this, &TForm1::Highscore1Click);
  File1->addSeparator();
  Exit1 = AddCommand(File1, "Exit1");
  Exit1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
  connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);

  Move1 = menuBar()->addMenu(QString());
  Undomove1 = AddCommand(Move1, "Undomove1");
  Undomove1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  connect(Undomove1, &QAction::triggered, this, &TForm1::Undomove1Click);
  Redomove1 = AddCommand(Move1, "Redomove1");
  Redomove1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  connect(Redomove1, &QAction::triggered, &game_, &game::GameInProgress::Redo);
  Hint1 = AddCommand(Move1, "Hint1");
  Hint1->setShortcut(QKeySequence(Qt::Key_H));
  connect(Hint1, &QAction::triggered, &game_, &game::GameInProgress::Hint);
  Review1 = AddCommand(Move1, "Review1");
  Review1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  connect(Review1, &QAction::triggered, this, [this] { Guarded([this] { Review1Click(); }); });
  Move1->addSeparator();
  Repeatlastmove1 = AddCommand(Move1, "Repeatlastmove1");
  Repeatlastmove1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(Repeatlastmove1, &QAction::triggered, this, &TForm1::Repeatlastmove1Click);
  // A game no person plays is watched: it can wait, and go on a move at a time. The commands
  // show only while such a game is on.
  WatchSeparator = Move1->addSeparator();
  Pause1 = AddCommand(Move1, "Pause1");
  Pause1->setCheckable(true);
  Pause1->setShortcut(QKeySequence(Qt::Key_P));
  connect(Pause1, &QAction::toggled, &game_, &game::GameInProgress::Pause);
  Nextmove1 = AddCommand(Move1, "Nextmove1");
  Nextmove1->setShortcut(QKeySequence(Qt::Key_N));
  connect(Nextmove1, &QAction::triggered, &game_, &game::GameInProgress::Step);

  Configuration1 = menuBar()->addMenu(QString());
  Largeplayerturn1 = AddCommand(Configuration1, "Largeplayerturn1");
  Largeplayerturn1->setCheckable(true);
  Showlastmove1 = AddCommand(Configuration1, "Showlastmove1");
  Showlastmove1->setCheckable(true);
  Movepreview1 = AddCommand(Configuration1, "Movepreview1");
  Movepreview1->setCheckable(true);
  ReadSettings();
  connect(Largeplayerturn1, &QAction::toggled, this, [this](bool on) {
    peers_.SetIndicatorVisible(on);
    WriteSetting(Setting::LargePlayerTurn, on);
  });
  connect(Showlastmove1, &QAction::toggled, this, [this](bool on) {
    game_.SetShowLastMove(on);
    WriteSetting(Setting::ShowLastMove, on);
  });
  displayOptions_ = new DisplayOptions(*Configuration1, game_, this);
  connect(Movepreview1, &QAction::toggled, this, [this](bool on) {
    narrator_->SetPreview(on);
    Image2->setMouseTracking(on);
    WriteSetting(Setting::MovePreview, on);
  });
  BuildStrengthMenu();
  BuildPlayersMenu();

  Help1 = menuBar()->addMenu(QString());
  Gamerules1 = AddCommand(Help1, "Gamerules1");
  connect(Gamerules1, &QAction::triggered, this, &TForm1::Gamerules1Click);
  Help1->addSeparator();
  About1 = AddCommand(Help1, "About1");
  connect(About1, &QAction::triggered, this, &TForm1::About1Click);
  // Shortcuts work while the window is enabled, whether or not the menu is open.
  for (QAction* action : {Newgame1, Highscore1, Exit1, Undomove1, Redomove1, Hint1, Review1,
                          Repeatlastmove1, Pause1, Nextmove1})
    action->setShortcutContext(Qt::WindowShortcut);
  AddStandardKeys(*this, {Newgame1, Loadgame1, Savegame1, Exit1, Gamerules1});
}

// The options remembered from the last run; the indicator window itself comes up with the
// main window.
void TForm1::ReadSettings() {
  Largeplayerturn1->setChecked(ReadSetting(Setting::LargePlayerTurn));
  Showlastmove1->setChecked(ReadSetting(Setting::ShowLastMove));
  Movepreview1->setChecked(ReadSetting(Setting::MovePreview));
  game_.SetShowLastMove(Showlastmove1->isChecked());
}

void TForm1::RetranslateUi() {
  ShowNetworkTitle();
  File1->setTitle(tr("File"));
  Newgame1->setText(tr("New game"));
  Savegame1->setText(tr("Save game"));
  Loadgame1->setText(tr("Load game"));
  Saverecord1->setText(tr("Save record"));
  Openrecord1->setText(tr("Open record"));
  Continuelastgame1->setText(tr("Continue last game"));
  Networkgame1->setText(tr("Network game"));
  Highscore1->setText(tr("High score"));
  Exit1->setText(tr("Exit"));
  Move1->setTitle(tr("Move"));
  Undomove1->setText(tr("Undo move"));
  Redomove1->setText(tr("Redo move"));
  Hint1->setText(tr("Hint"));
  Review1->setText(tr("Review"));
  Repeatlastmove1->setText(tr("Repeat last move"));
  Pause1->setText(tr("Pause"));
  Nextmove1->setText(tr("Next move"));
  Configuration1->setTitle(tr("Configuration"));
  Largeplayerturn1->setText(tr("Large player turn"));
  Showlastmove1->setText(tr("Show last move"));
  displayOptions_->RetranslateUi();
  Movepreview1->setText(tr("Move preview"));
  Computerstrength1->setTitle(tr("Computer strength"));
  for (int i = 0; i < 4; ++i) StrengthItems[i]->setText(LevelCaption(computer::Level(i)));
  Players1->setTitle(tr("Players"));
  Bluehuman1->setText(tr("Blue: a person"));
  Bluecomputer1->setText(tr("Blue: the computer"));
  Help1->setTitle(tr("Help"));
  Gamerules1->setText(tr("Game rules"));
  About1->setText(tr("About"));
  static const char* const captions[platform::StatusBarModel::kPanels] = {
      QT_TR_NOOP("Blue"), QT_TR_NOOP("Green"), QT_TR_NOOP("Total"), QT_TR_NOOP("Round"), QT_TR_NOOP("Plane size")};
  std::array<std::string, platform::StatusBarModel::kPanels> texts;
  for (std::size_t panel = 0; panel < texts.size(); ++panel) texts[panel] = tr(captions[panel]).toStdString();
  game_.SetCaptions(texts);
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
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Image2 = new BoardView(game_.Picture(), Panel1);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->OnMouseDown = [this](int x, int y) { Image2MouseDown(x, y); };
  notice_ = new SpokenNotice(client);
  narrator_ = new BoardNarrator(game_, *Image2, *notice_);
  narrator_->SetPreview(Movepreview1->isChecked());
  Image2->setMouseTracking(Movepreview1->isChecked());
  Image2->OnMouseOver = [this](std::optional<rules::Cell> cell) { narrator_->MouseAt(cell); };
  StatusBar2 = new StatusBarWidget(game_.StatusBar2(), client);
  StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
  StatusBar2->setGeometry(0, kBoardAreaHeight, kClientWidth, StatusBarWidget::kHeight);
  StatusBar1 = new StatusBarWidget(game_.StatusBar1(), client);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setGeometry(0, kBoardAreaHeight + StatusBarWidget::kHeight, kClientWidth, StatusBarWidget::kHeight);
}

void TForm1::Image2MouseDown(int X, int Y) {
  // While a button is held the board keeps the mouse, so a second button pressed after the
  // pointer left it arrives here from outside the picture, where no cell of the board lies.
  const platform::Bitmap& picture = game_.Picture();
  const bool onPicture = X >= 0 && Y >= 0 && X < picture.Width() && Y < picture.Height();
  cursor_.Pressed(onPicture ? std::optional(engine::PixelToCell(X, Y)) : std::nullopt);
  ShowCursor();
  if (onPicture) game_.ClickCell(engine::PixelToCell(X, Y));
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (!BoardKey(event->key())) QMainWindow::keyPressEvent(event);
}

bool TForm1::BoardKey(int key) {
  const engine::GameState& state = game_.State();
  if (!state.Plane) return false;
  game_.EndHint();
  const int columns = state.Plane->FSizeX(), rows = state.Plane->FSizeY();
  switch (key) {
    case Qt::Key_Left: cursor_.Step(-1, 0, columns, rows); break;
    case Qt::Key_Right: cursor_.Step(1, 0, columns, rows); break;
    case Qt::Key_Up: cursor_.Step(0, -1, columns, rows); break;
    case Qt::Key_Down: cursor_.Step(0, 1, columns, rows); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A press before any arrow key only brings the cursor up, where it would act.
      if (const auto cell = cursor_.Shown()) game_.ClickCell(*cell);
      cursor_.Show();
      break;
    default: return false;
  }
  ShowCursor();
  return true;
}

void TForm1::ShowCursor() {
  Image2->SetCursor(cursor_.Shown());
  narrator_->CursorAt(cursor_.Shown());
}

void TForm1::UpdateMoveMenu() {
  Continuelastgame1->setEnabled(records_.CanContinue());
  // With a friend at another computer, taking back is asked of the friend, and nothing is
  // made again: the friend's board could not follow.
  Undomove1->setEnabled(network_.On() ? network_.CanAskTakeBack() : game_.CanUndo());
  Redomove1->setEnabled(!network_.On() && game_.CanRedo());
  Hint1->setEnabled(game_.CanHint());
  for (QAction* watching : {WatchSeparator, Pause1, Nextmove1}) watching->setVisible(game_.Watched());
  Nextmove1->setEnabled(game_.Paused());
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  // While a secondary window keeps it disabled, the window system's close box and Alt+F4 do
  // nothing; the program's own requests (the chooser's Exit) still ask.
  if (!isEnabled() && event->spontaneous()) {
    event->ignore();
    return;
  }
  // In the language the chooser shows now: the question may come before the language is
  // confirmed, from the chooser's Exit button.
  const QString text = chooser_.Translated("forms::TForm1", kExitQuestion);
  const QString title = chooser_.Translated("forms::TForm1", kExitTitle);
  if (!dialogs_.AskOkCancel(this, title, text)) {
    event->ignore();
    return;
  }
  closing_ = true;
  // The friend of a network game hears that this side left, not only that it went silent.
  network_.Leave();
  game_.Close();
  event->accept();
  QCoreApplication::quit();
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  narrator_->Refresh();
  if (placed_) return;
  placed_ = true;  // centred on the screen when first shown
  adjustSize();
  CentreOnScreen(this);
  // Remembered from the last run, the indicator comes up with the game.
  if (Largeplayerturn1->isChecked()) peers_.SetIndicatorVisible(true);
}

void TForm1::Exit1Click() { close(); }

void TForm1::Newgame1Click() {
  if (!RefusedInNetworkGame()) peers_.ShowSecondary(MainWindowPeers::Secondary::NewGame);
}

void TForm1::Highscore1Click() {
  peers_.ShowSecondary(MainWindowPeers::Secondary::HighScore);
}

void TForm1::Gamerules1Click() {
  peers_.ShowSecondary(MainWindowPeers::Secondary::Rules);
}

void TForm1::About1Click() {
  peers_.ShowSecondary(MainWindowPeers::Secondary::About);
}

// The last move's text, as a screen reader heard it, for whoever missed it.
void TForm1::Repeatlastmove1Click() {
  dialogs_.Tell(this, Dialogs::Sign::None, tr("Last move"), narrator_->LastMoveText());
}

// The review shows its positions on the board, so nothing may go on unseen behind it: the
// game is held at once, a move under way ends on the board in sight, and the review opens
// on the board at rest.
void TForm1::Review1Click() {
  if (review_ || reviewWaits_ || RefusedInNetworkGame()) return;
  game_.EndHint();
  game_.HoldForReview(true);
  reviewWaits_ = true;
  OpenWaitingReview();
}

// A review still waiting when another window came up (a dialog, the end of the game) is
// given up, and the game goes on.
void TForm1::OpenWaitingReview() {
  if (!reviewWaits_ || !game_.AtRest()) return;
  reviewWaits_ = false;
  if (!isEnabled() || QApplication::activeModalWidget()) {
    game_.HoldForReview(false);
    return;
  }
  review_ = new ReviewWindow(game_.RecordUpToBoard(), game_.Lists(), *Image2, this);
  review_->setAttribute(Qt::WA_DeleteOnClose);
  review_->setWindowModality(Qt::WindowModal);
  review_->OnPlayFrom = [this](std::size_t ply) { game_.PlayFrom(ply); };
  review_->OnLeave = [this] { game_.HoldForReview(false); };
  review_->show();
}

void TForm1::Savegame1Click() {
  QDir::setCurrent(ProgramFolder());
  const std::string name = dialogs_.AskSaveFileName(this);
  if (!name.empty()) game_.Save(name);
}

void TForm1::Loadgame1Click() {
  if (RefusedInNetworkGame()) return;
  QDir::setCurrent(ProgramFolder());
  const std::string name = dialogs_.AskOpenFileName(this);
  if (!name.empty()) LoadGameFile(name);
}

void TForm1::OpenGameFile(const std::string& path) {
  Guarded([&] {
    if (game::IsRecordFile(path)) records_.OpenRecordFile(path);
    else LoadGameFile(path);
  });
}

void TForm1::LoadGameFile(const std::string& path) {
  // A file that is not a saved game is refused and the game goes on untouched.
  if (!game_.Load(path)) dialogs_.Tell(this, Dialogs::Sign::None, tr("Error"), tr("Incorrect file"));
}

void TForm1::PlaceBoard(int width, int height) {
  const platform::Rect r = BoardPanelRect(kClientWidth, kClientHeight, width, height);
  Panel1->setGeometry(r.left, r.top, width, height);
  Image2->setGeometry(0, 0, width, height);
  cursor_.Fit((width - 1) / engine::kCellPitch, (height - 1) / engine::kCellPitch);
  ShowCursor();
}

// The players chosen for new games sit down, whoever a record or a continued game brought.
void TForm1::StartNewGame(int columns, int rows, bool computerPlaysGreen) {
  game_.SetPlayer(rules::kBlue, Bluecomputer1->isChecked() ? BlueComputer() : game_.Person());
  game_.SetPlayer(rules::kGreen, computerPlaysGreen ? ChosenComputer() : game_.Person());
  game_.NewGame(columns, rows);
}

void TForm1::RecordResult(const std::optional<std::string>& winnerName) {
  constexpr std::size_t kResultSlot = 10;  // the working slot of the score table
  const engine::GameState& state = game_.State();
  if (winnerName)
    engine::FillResult(scores_.Table(ScoreLevel())[kResultSlot], *winnerName, game_.Winner(), state.BlueCount,
                       state.GreenCount, state.TotalCount);
  scores_.Save(ScoreLevel());
}

void TForm1::BuildStrengthMenu() {
  Computerstrength1 = Configuration1->addMenu(QString());
  Computerstrength1->setObjectName(QStringLiteral("Computerstrength1"));
  strengthGroup_ = new QActionGroup(this);
  static const char* const names[4] = {"Easy1", "Normal1", "Hard1", "Expert1"};
  for (int i = 0; i < 4; ++i) {
    const auto level = computer::Level(i);
    StrengthItems[i] = AddCommand(Computerstrength1, names[i]);
    StrengthItems[i]->setCheckable(true);
    StrengthItems[i]->setActionGroup(strengthGroup_);
    connect(StrengthItems[i], &QAction::triggered, this, [this, level] {
      StoreStrength(level);
      ChooseComputer(game_.Level(level));
    });
  }
  StrengthItems[static_cast<int>(StoredStrength())]->setChecked(true);
}

game::GamePlayer& TForm1::ChosenComputer() {
  if (EngineItem && EngineItem->isChecked() && game_.EngineProgram()) return *game_.EngineProgram();
  for (int i = 0; i < 4; ++i)
    if (StrengthItems[i]->isChecked()) return game_.Level(computer::Level(i));
  return game_.Level(computer::Level::Normal);
}

void TForm1::ShowChosenComputer(game::GamePlayer& player) {
  if (&player == game_.EngineProgram() && EngineItem) EngineItem->setChecked(true);
  for (int i = 0; i < 4; ++i)
    if (&player == &game_.Level(computer::Level(i))) StrengthItems[i]->setChecked(true);
}

void TForm1::ChooseComputer(game::GamePlayer& player) {
  // A friend at another computer keeps their seat.
  const game::GamePlayer& green = game_.PlayerOf(rules::kGreen);
  if (!green.AnswersOnBoard() && !green.Remote()) game_.SetPlayer(rules::kGreen, player);
  const game::GamePlayer& blue = game_.PlayerOf(rules::kBlue);
  if (!blue.AnswersOnBoard() && !blue.Remote() && &blue != game_.EngineProgram(rules::kBlue))
    game_.SetPlayer(rules::kBlue, BlueComputer());
}

void TForm1::BuildPlayersMenu() {
  Players1 = Configuration1->addMenu(QString());
  Players1->setObjectName(QStringLiteral("Players1"));
  auto* group = new QActionGroup(this);
  Bluehuman1 = AddCommand(Players1, "Bluehuman1");
  Bluecomputer1 = AddCommand(Players1, "Bluecomputer1");
  for (QAction* item : {Bluehuman1, Bluecomputer1}) {
    item->setCheckable(true);
    item->setActionGroup(group);
    connect(item, &QAction::triggered, this, [this] { WriteSetting(Setting::ComputerPlaysBlue, Bluecomputer1->isChecked()); });
  }
  (ReadSetting(Setting::ComputerPlaysBlue) ? Bluecomputer1 : Bluehuman1)->setChecked(true);
}

game::GamePlayer& TForm1::BlueComputer() {
  if (game::GamePlayer* engine = game_.EngineProgram(rules::kBlue)) return *engine;
  for (int i = 0; i < 4; ++i)
    if (StrengthItems[i]->isChecked()) return game_.Level(computer::Level(i));
  return game_.Level(StoredStrength());
}

void TForm1::UseEngine(const std::string& command, rules::Player colour) {
  game::EngineProgramPlayer& engineProgram = game_.AddEngineProgram(command, colour);
  if (colour == rules::kBlue) {
    Bluecomputer1->setChecked(true);
    game_.SetPlayer(rules::kBlue, engineProgram);
    return;
  }
  connect(&engineProgram, &game::EngineProgramPlayer::named, this, [this](const QString& name) {
    EngineItem->setText(name);
  });
  Computerstrength1->addSeparator();
  EngineItem = AddCommand(Computerstrength1, "Engine1");
  EngineItem->setText(engineProgram.Name());
  EngineItem->setCheckable(true);
  EngineItem->setActionGroup(strengthGroup_);
  connect(EngineItem, &QAction::triggered, this, [this] { ChooseComputer(*game_.EngineProgram()); });
  EngineItem->setChecked(true);
  ChooseComputer(engineProgram);
}

void TForm1::PlayerFailed(rules::Player colour, const QString& name, const QString& failure) {
  // Normal for this run only: the strength remembered stays the user's choice.
  if (colour == rules::kBlue) {
    if (&game_.PlayerOf(rules::kBlue) == game_.EngineProgram(rules::kBlue))
      game_.SetPlayer(rules::kBlue, game_.Level(computer::Level::Normal));
  } else if (EngineItem && EngineItem->isChecked()) {
    StrengthItems[static_cast<int>(computer::Level::Normal)]->setChecked(true);
    ChooseComputer(game_.Level(computer::Level::Normal));
  }
  const QString text = tr("The engine program \"%1\" has failed, so the computer plays at Normal strength.").arg(name) +
                       "\n\n" + tr("What the engine program did: %1.").arg(failure);
  dialogs_.Tell(this, Dialogs::Sign::Warning, tr("Kalmex Bubbles"), text);
}

}  // namespace forms
