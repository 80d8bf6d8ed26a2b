// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game_in_progress.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <cctype>

#include "engine/animation.h"
#include "engine/play_plane.h"
#include "engine/position_of_board.h"
#include "engine/saved_game.h"
#include "engine/status.h"
#include "game/engine_program_player.h"
#include "platform/random.h"

namespace game {

GameInProgress::GameInProgress(engine::ImageLists lists) : lists_(std::move(lists)) {
  indicator_.SetSize(64, 64);
  indicator_.Fill(indicator_.Bounds(), platform::clBtnFace);
  game_.display = {&picture_, &lists_, &statusBar1_, &statusBar2_, &indicator_, this};
  for (std::size_t i = 0; i < levels_.size(); ++i)
    levels_[i] = std::make_unique<LevelPlayer>(computer::Level(i), thinker_);
  players_ = {&person_, &person_};

  Timer1.setObjectName(QStringLiteral("Timer1"));
  Timer2.setObjectName(QStringLiteral("Timer2"));
  Timer3.setObjectName(QStringLiteral("Timer3"));
  Timer1.setInterval(20);
  Timer1.setTimerType(Qt::PreciseTimer);
  Timer2.setInterval(100);
  Timer2.setTimerType(Qt::PreciseTimer);
  Timer3.setInterval(1000);
  Timer3.setSingleShot(true);
  connect(&Timer1, &QTimer::timeout, this, &GameInProgress::Timer1Timer);
  connect(&Timer2, &QTimer::timeout, this, &GameInProgress::Timer2Timer);
  connect(&Timer3, &QTimer::timeout, this, &GameInProgress::Timer3Timer);
  hintTimer_.setSingleShot(true);
  hintTimer_.setInterval(1500);
  connect(&hintTimer_, &QTimer::timeout, this, &GameInProgress::EndHint);
  Timer2.start();
}

GameInProgress::~GameInProgress() {
  pacer_.Stop();
  Timer2.stop();
  Timer3.stop();
  game_.Plane.reset();
}

void GameInProgress::Start() {
  BeginGame();
  game_.Plane = std::make_unique<engine::TPlayPlane>(game_, 7, 7);
  StartHistory();
  StartRecord();
  // Both timers start together, so that every fifth game step and a pulse share one wake-up.
  pacer_.Start();
  Timer2.start();
}

void GameInProgress::Close() {
  thinker_.Stop();
  EndHint();
  // The engine program ends with the game.
  players_ = {&person_, &person_};
  engineProgram_.reset();
  pacer_.Stop();
  Timer2.stop();
  Timer3.stop();
  computer_.Abandon();
  game_.Plane.reset();
}

void GameInProgress::SetCaptions(const std::array<std::string, platform::StatusBarModel::kPanels>& captions) {
  for (int panel = 0; panel < platform::StatusBarModel::kPanels; ++panel)
    statusBar2_.SetPanelText(panel, captions[std::size_t(panel)]);
}

void GameInProgress::DrawIndicator() {
  if (game_.Plane) engine::DrawIndicator(game_, game_.Plane->FPlayer());
}

void GameInProgress::SetShowLastMove(bool on) {
  game_.display.showLastMove = on;
  if (game_.Plane) game_.Plane->RedrawFrames();
}

// The game loop.
void GameInProgress::Timer1Timer() {
  if (!pacer_.CatchingUp())
    tickLog_.Mark(!game_.AllIdle       ? TickLog::Found::Animation
                  : computer_.Busy()   ? TickLog::Found::ComputerTurn
                                       : TickLog::Found::Rest);
  if (!game_.Plane || computer_.Busy()) return;
  const bool turnEnding = game_.TurnFinished;
  game_.Plane->Tick();
  if (turnEnding && !game_.TurnFinished) history_.Record(KeepPosition(game_));
  emit pictureChanged(false);
  if (game_.AllIdle && ComputerToMove()) ComputerMove();
  emit commandsChanged();
  pacer_.AfterStep();
}

int GameInProgress::QuietSteps() const {
  if (!game_.Plane) return engine::kForever;
  // With the computer to move it is asked at every step, and draws anew even when it finds
  // no move; its pause keeps the loop awake too.
  if (computer_.Busy() || ComputerToMove()) return 0;
  if (!picture_.Dirty().Empty()) return 0;  // drawn by a click, to be shown by the next step
  return engine::QuietSteps(game_);
}

void GameInProgress::Timer2Timer() { engine::StartRandomPulse(game_); }

bool GameInProgress::ComputerToMove() const {
  return game_.Plane && !PlayerOf(game_.Plane->FPlayer()).IsPerson();
}

void GameInProgress::ClickCell(rules::Cell cell) {
  EndHint();
  if (!game_.Plane || !game_.AllIdle || computer_.Busy()) return;
  Click(cell);
  emit commandsChanged();
}

void GameInProgress::Click(rules::Cell cell) {
  const bool pending = game_.TurnFinished;
  const rules::Position before = engine::PositionOf(*game_.Plane);
  game_.Plane->Click(cell.X, cell.Y);
  if (pending || !game_.TurnFinished || !game_.Plane->LastMove()) return;
  const rules::Move move = *game_.Plane->LastMove();
  const rules::Player mover = before.ToMove();
  record_.Played({move, mover, RecordName(PlayerOf(mover)), hintedThisTurn_});
  hintedThisTurn_ = false;
  emit movePlayed(mover, move, before.Gain(move.to));
}

void GameInProgress::ComputerMove() {
  if (!game_.Plane) return;
  const std::uint64_t ticket = computer_.Begin();
  GamePlayer& player = PlayerOf(game_.Plane->FPlayer());
  if (const auto level = player.TableLevel()) tableLevel_ = std::min(tableLevel_, *level);
  else if (!engine::PositionOf(*game_.Plane).IsOver()) againstEngineProgram_ = true;
  player.Ask(ticket, game_, [this](std::uint64_t t, const std::optional<rules::Move>& move) { ComputerChose(t, move); });
}

void GameInProgress::ComputerChose(std::uint64_t ticket, const std::optional<rules::Move>& move) {
  if (!move) {
    computer_.GiveUp(ticket);
    return;
  }
  if (!game_.Plane || !computer_.Chosen(ticket, *move)) return;
  const rules::Cell from = game_.Plane->Shape().From(*move);
  game_.Plane->Click(from.X, from.Y);
  RepaintBoard();
  emit commandsChanged();
  // The selection stays on screen for a second; the game steps wait meanwhile.
  Timer3.start();
}

// The end of the computer's pause.
void GameInProgress::Timer3Timer() {
  const auto choice = computer_.FinishPause();
  // A new or loaded game may have replaced the position during the pause: the move goes on
  // only while the computer's selection still stands, so that a stale click never selects a
  // bubble of the other player's.
  if (!choice || !game_.Plane) return;
  engine::TPlayPlane& board = *game_.Plane;
  const rules::Cell from = board.Shape().From(*choice), to = board.Shape().To(*choice);
  if (!board.FSelected() || !ComputerToMove() || board.FSelX() != from.X || board.FSelY() != from.Y) return;
  Click(to);
  RepaintBoard();
  emit commandsChanged();
}

// Whichever player was asked: one replaced during its thought still thinks about this move.
bool GameInProgress::ComputerThinking() const {
  for (const auto& level : levels_)
    if (level->Thinking()) return true;
  return engineProgram_ && engineProgram_->Thinking();
}

void GameInProgress::SetPlayer(rules::Player colour, GamePlayer& player) {
  players_[colour] = &player;
  record_.PlayerSet(colour, RecordName(player));
  emit commandsChanged();
}

EngineProgramPlayer& GameInProgress::AddEngineProgram(const std::string& command) {
  engineProgram_ = std::make_unique<EngineProgramPlayer>(command);
  connect(engineProgram_.get(), &EngineProgramPlayer::failed, this, &GameInProgress::EngineProgramFailed);
  againstEngineProgram_ = true;  // the game under way is played against it
  return *engineProgram_;
}

void GameInProgress::EngineProgramFailed(const QString& failure, bool whileThinking) {
  // The next step of the game loop asks again, whoever plays then.
  if (whileThinking) computer_.Abandon();
  emit playerFailed(engineProgram_->Name(), failure);
}

computer::Level GameInProgress::ScoreLevel() const {
  return PlayerOf(rules::kGreen).IsPerson() ? computer::Level::Normal : tableLevel_;
}

bool GameInProgress::AgainstEngineProgram() const {
  return !PlayerOf(rules::kGreen).IsPerson() && againstEngineProgram_;
}

void GameInProgress::BeginGame() {
  EndHint();
  if (computer_.Current() == ComputerTurn::Stage::Choosing) {
    // Whichever player was asked, also one replaced during its thought.
    for (const auto& level : levels_) level->Stop();
    if (engineProgram_) engineProgram_->Stop();
    computer_.Abandon();
  }
  const GamePlayer& green = PlayerOf(rules::kGreen);
  tableLevel_ = green.TableLevel().value_or(computer::Level::Normal);
  againstEngineProgram_ = !green.IsPerson() && !green.TableLevel();
  if (engineProgram_) engineProgram_->NewGame();
}

void GameInProgress::NewGame(int columns, int rows) {
  BeginGame();
  // A turn or a game end still pending from the old board must not run on the new one.
  game_.TurnFinished = false;
  game_.GameOverPending = false;
  game_.Plane->Restart(columns, rows);
  engine::ShowTurn(game_, rules::kBlue);
  StartHistory();
  StartRecord();
}

bool GameInProgress::Load(const std::string& path) {
  const engine::SavedGameOrRefusal result = engine::ReadSavedGame(path);
  const auto* saved = std::get_if<engine::SavedGame>(&result);
  if (!saved) return false;
  BeginGame();
  engine::ApplySavedGame(game_, *saved);
  StartHistory();
  StartRecord();
  return true;
}

void GameInProgress::LoadRecord(const record::GameRecord& game, bool helped) {
  BeginGame();
  // The game counts for the weakest level that played in it.
  for (const record::RecordedMove& m : game.moves) {
    std::string name = m.player;
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (const auto level = computer::LevelNamed(name)) tableLevel_ = std::min(tableLevel_, *level);
  }
  record_.Continue(game);
  engine::ApplySavedGame(game_, SavedGameOf(game.PositionAt(game.moves.size()), record_.RoundAt(game.moves.size())));
  if (!game.moves.empty()) {
    const rules::Position before = game.PositionAt(game.moves.size() - 1);
    game_.Plane->SetLastMove(rules::WithSource(before, game.moves.back().move));
  }
  StartHistory();
  assisted_ = helped || game.helped;
}

record::GameRecord GameInProgress::RecordUpToBoard() const {
  record::GameRecord game = record_.UpToBoard();
  game.helped = assisted_;
  return game;
}

void GameInProgress::PlayFrom(std::size_t ply) {
  if (!MayTakeBack()) return;
  EndHint();
  ply = std::min(ply, Record().moves.size());
  const rules::Position position = Record().PositionAt(ply);
  KeptPosition kept{SavedGameOf(position, record_.RoundAt(ply)), std::nullopt};
  if (ply > 0) kept.LastMove = rules::WithSource(Record().PositionAt(ply - 1), Record().moves[ply - 1].move);
  RestorePosition(game_, kept);
  record_.PlayingFrom(ply);
  history_.Start(kept);
  assisted_ = true;
  emit commandsChanged();
}

void GameInProgress::Save(const std::string& path) const {
  if (!game_.Plane) return;
  engine::WriteSavedGame(path, engine::FromBoard(*game_.Plane, game_.RoundNo));
}

void GameInProgress::PlaceBoard(int width, int height) { emit boardPlaced(width, height); }

void GameInProgress::RepaintBoard() { emit pictureChanged(true); }

void GameInProgress::RepaintIndicator() { emit indicatorChanged(); }

void GameInProgress::ShowGameOver() {
  // A draw keeps the winner of the game before.
  if (game_.BlueCount != game_.GreenCount)
    winner_ = game_.BlueCount > game_.GreenCount ? rules::kBlue : rules::kGreen;
  emit gameOver();
}

// Taking moves back: the positions of the game at each rest after a turn are kept, and a
// move taken back or made again shows its position at rest at once.
void GameInProgress::StartHistory() {
  history_.Start(KeepPosition(game_));
  assisted_ = false;
  emit commandsChanged();
}

// A new or loaded game begins its record, with the players set now.
void GameInProgress::StartRecord() {
  record::GameRecord origin;
  const QString version = QCoreApplication::applicationVersion();
  origin.program = ("Kalmex Bubbles " + version).trimmed().toStdString();
  origin.date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
  record_.Start(engine::PositionOf(*game_.Plane), game_.RoundNo,
                {RecordName(PlayerOf(rules::kBlue)), RecordName(PlayerOf(rules::kGreen))}, origin);
  hintedThisTurn_ = false;
}

// Only a board at rest, with no turn or game end pending and the computer not making its
// move, may be replaced: anything else would cut off what is under way.
bool GameInProgress::MayTakeBack() const {
  return game_.Plane && game_.AllIdle && !game_.TurnFinished && !game_.GameOverPending && !computer_.Busy();
}

bool GameInProgress::CanUndo() const {
  return MayTakeBack() && history_.CanUndo(!PlayerOf(rules::kGreen).IsPerson());
}

bool GameInProgress::CanRedo() const {
  return MayTakeBack() && history_.CanRedo(!PlayerOf(rules::kGreen).IsPerson());
}

void GameInProgress::Undo() {
  if (!CanUndo()) return;
  assisted_ = true;
  GoTo(history_.Undo(!PlayerOf(rules::kGreen).IsPerson()));
}

void GameInProgress::Redo() {
  if (!MayTakeBack()) return;
  GoTo(history_.Redo(!PlayerOf(rules::kGreen).IsPerson()));
}

void GameInProgress::GoTo(const std::optional<KeptPosition>& kept) {
  EndHint();
  if (kept) RestorePosition(game_, *kept);
  record_.ShowingKept(history_.CurrentIndex());
  hintedThisTurn_ = false;
  emit commandsChanged();
}

// A hint is for a person to move.
bool GameInProgress::CanHint() const { return MayTakeBack() && !ComputerToMove(); }

void GameInProgress::Hint() {
  if (!CanHint()) return;
  EndHint();
  const rules::Position asked = engine::PositionOf(*game_.Plane);
  const computer::Level strongest = computer::Level::Expert;
  const platform::RandomGenerator rng(std::uint32_t(platform::Random(0x7FFFFFFF)));
  hintThinker_.Think(strongest, asked, computer::DefaultLimits(strongest), rng,
                     [this, asked](std::optional<rules::Move> move) {
                       // A position that has changed since (a move, a new game) gets no hint.
                       if (!move || !game_.Plane || engine::PositionOf(*game_.Plane) != asked) return;
                       hint_ = move;
                       assisted_ = true;
                       hintedThisTurn_ = true;
                       hintTimer_.start();
                       emit hintChanged();
                     });
}

// A click, a key, a new or loaded game, a move taken back: the hint goes.
void GameInProgress::EndHint() {
  hintThinker_.Stop();
  hintTimer_.stop();
  if (!hint_) return;
  hint_.reset();
  emit hintChanged();
}

}  // namespace game
