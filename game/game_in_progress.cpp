// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game_in_progress.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>

#include "engine/play_plane.h"
#include "engine/position_of_board.h"
#include "engine/saved_game.h"
#include "engine/status.h"
#include "game/engine_program_player.h"
#include "game/press_rule.h"
#include "platform/random.h"

namespace game {

GameInProgress::GameInProgress(engine::ImageLists lists)
    : lists_(std::move(lists)),
      loop_(
          game_, seats_, picture_, this,
          [this](const GamePlayer& player) { table_.Asked(player, engine::PositionOf(*game_.Plane).IsOver()); },
          [this](rules::Cell cell) { PressCell(cell); }) {
  indicator_.SetSize(64, 64);
  indicator_.Fill(indicator_.Bounds(), platform::clBtnFace);
  game_.display = {&picture_, &lists_, &statusBar1_, &statusBar2_, &indicator_, this};
  for (std::size_t i = 0; i < levels_.size(); ++i)
    levels_[i] = std::make_unique<LevelPlayer>(computer::Level(i), thinker_);
  seats_.Sit(rules::kBlue, person_);
  seats_.Sit(rules::kGreen, person_);
  connect(&loop_, &TurnLoop::pictureChanged, this, &GameInProgress::pictureChanged);
  connect(&loop_, &TurnLoop::commandsChanged, this, &GameInProgress::commandsChanged);
  hintTimer_.setSingleShot(true);
  hintTimer_.setInterval(1500);
  connect(&hintTimer_, &QTimer::timeout, this, &GameInProgress::EndHint);
}

GameInProgress::~GameInProgress() {
  loop_.Stop();
  game_.Plane.reset();
}

void GameInProgress::Start() {
  BeginGame();
  game_.Plane = std::make_unique<engine::TPlayPlane>(game_, 7, 7);
  StartRecord();
  loop_.Start();
}

void GameInProgress::Close() {
  emit closing();
  thinker_.Stop();
  EndHint();
  // The engine programs end with the game.
  seats_.Sit(rules::kBlue, person_);
  seats_.Sit(rules::kGreen, person_);
  for (auto& engine : engineProgram_) engine.reset();
  loop_.Stop();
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

void GameInProgress::UseShapes(bool on, engine::ImageLists lists) {
  lists_ = std::move(lists);
  game_.display.dottedJumps = on;
  if (!game_.Plane) return;
  game_.Plane->RedrawAll();
  // The indicator shows the player to move as of the last end of a turn.
  const rules::Player mover = game_.Plane->FPlayer();
  engine::DrawIndicator(game_, game_.TurnFinished ? rules::Opponent(mover) : mover);
}

bool GameInProgress::TakesPress() const { return !boardHeld_ && BoardTakesPress(game_, seats_, loop_.Busy()); }

void GameInProgress::ClickCell(rules::Cell cell) {
  EndHint();
  if (TakesPress()) PressCell(cell);
  emit commandsChanged();
}

void GameInProgress::PressCell(rules::Cell cell) {
  engine::TPlayPlane& board = *game_.Plane;
  // Only at rest, where the board's bubbles are the position; a move is the one press that
  // finishes a turn.
  const rules::Position before = engine::PositionOf(board);
  const bool wasSelected = board.FSelected();
  const bool turnWasFinished = game_.TurnFinished;
  board.Click(cell.X, cell.Y);
  if (turnWasFinished) return;
  if (!game_.TurnFinished || !board.LastMove()) {
    const bool selected = board.FSelected();
    emit pressed(cell, selected && !wasSelected   ? PressOutcome::Selected
                       : wasSelected && !selected ? PressOutcome::Deselected
                       : wasSelected              ? PressOutcome::OutOfReach
                                                  : PressOutcome::NotMovable);
    return;
  }
  const rules::Move move = *board.LastMove();
  const rules::Player mover = before.ToMove();
  timeline_.Played({move, mover, RecordName(PlayerOf(mover)), hintedThisTurn_});
  hintedThisTurn_ = false;
  emit movePlayed(mover, move, before.Gain(move.to));
  emit timelineChanged();
}

// Whichever player was asked: one replaced during its thought still thinks about this move.
bool GameInProgress::ComputerThinking() const {
  for (const auto& level : levels_)
    if (level->Thinking()) return true;
  for (const auto& engine : engineProgram_)
    if (engine && engine->Thinking()) return true;
  return false;
}

void GameInProgress::Reseat(rules::Player colour, GamePlayer& player) {
  const bool asked = loop_.Choosing() && game_.Plane && game_.Plane->FPlayer() == colour;
  SetPlayer(colour, player);
  if (asked) DropThought();
}

void GameInProgress::SetPlayer(rules::Player colour, GamePlayer& player) {
  seats_.Sit(colour, player);
  if (player.Remote()) table_.FriendJoined();
  timeline_.PlayerSet(colour, RecordName(player));
  emit commandsChanged();
}

EngineProgramPlayer& GameInProgress::AddEngineProgram(const std::string& command, rules::Player colour) {
  engineProgram_[colour] = std::make_unique<EngineProgramPlayer>(command);
  connect(engineProgram_[colour].get(), &EngineProgramPlayer::failed, this,
          [this, colour](const QString& failure, bool whileThinking) { EngineProgramFailed(colour, failure, whileThinking); });
  table_.EngineProgramJoined();  // the game under way is played against it
  return *engineProgram_[colour];
}

void GameInProgress::EngineProgramFailed(rules::Player colour, const QString& failure, bool whileThinking) {
  // The next step of the game loop asks again, whoever plays then.
  if (whileThinking) loop_.Abandon();
  emit playerFailed(colour, engineProgram_[colour]->Name(), failure);
}

void GameInProgress::StopThinking() {
  // Whichever player was asked, also one replaced during its thought.
  for (const auto& level : levels_) level->Stop();
  for (const auto& engine : engineProgram_)
    if (engine) engine->Stop();
  for (const rules::Player colour : {rules::kBlue, rules::kGreen}) seats_.Of(colour).Stop();
}

void GameInProgress::DropThought() {
  if (!loop_.Choosing()) return;
  StopThinking();
  loop_.Abandon();
}

void GameInProgress::HoldForReview(bool held) {
  loop_.Hold(TurnLoop::Holder::Review, held);
  // Only players at this computer can be held: a friend at another one could not, so the
  // window offers no review during a network game.
  if (held) DropThought();
}

void GameInProgress::BeginGame() {
  EndHint();
  DropThought();
  table_.Begin(seats_);
  for (const auto& engine : engineProgram_)
    if (engine) engine->NewGame();
}

void GameInProgress::NewGame(int columns, int rows) {
  BeginGame();
  // A turn or a game end still pending from the old board must not run on the new one.
  game_.TurnFinished = false;
  game_.GameOverPending = false;
  game_.Plane->Restart(columns, rows);
  engine::ShowTurn(game_, rules::kBlue);
  StartRecord();
  emit gameReplaced();
}

bool GameInProgress::Load(const std::string& path) {
  const engine::SavedGameOrRefusal result = engine::ReadSavedGame(path);
  const auto* saved = std::get_if<engine::SavedGame>(&result);
  if (!saved) return false;
  BeginGame();
  engine::ApplySavedGame(game_, *saved);
  StartRecord();
  emit gameReplaced();
  return true;
}

void GameInProgress::LoadRecord(const record::GameRecord& game, bool helped) {
  BeginGame();
  // The game counts for the weakest level that played in it, and for none when an engine
  // program did.
  table_.PlayedIn(game);
  timeline_.Continue(game);
  const std::size_t end = game.moves.size();
  engine::ApplySavedGame(game_, SavedGameOf(game.PositionAt(end), timeline_.RoundAt(end)));
  if (end > 0) game_.Plane->SetLastMove(timeline_.At(end).LastMove);
  table_.SetHelped(helped || game.helped);
  hintedThisTurn_ = false;
  emit commandsChanged();
  emit timelineChanged();
}

record::GameRecord GameInProgress::RecordUpToBoard() const {
  record::GameRecord game = timeline_.UpToBoard();
  game.helped = table_.Helped();
  return game;
}

void GameInProgress::PlayFrom(std::size_t ply) {
  if (!AtRest()) return;
  timeline_.PlayingFrom(ply);
  table_.SetHelped(true);
  GoTo(timeline_.Ply());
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

// A new or loaded game begins its record, with the players seated now.
void GameInProgress::StartRecord() {
  record::GameRecord origin;
  const QString version = QCoreApplication::applicationVersion();
  origin.program = ("Kalmex Bubbles " + version).trimmed().toStdString();
  origin.date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
  timeline_.Start(engine::PositionOf(*game_.Plane), game_.RoundNo,
                  {RecordName(PlayerOf(rules::kBlue)), RecordName(PlayerOf(rules::kGreen))}, origin);
  hintedThisTurn_ = false;
  table_.SetHelped(false);
  emit commandsChanged();
}

// Anything else would be cut off if the board were replaced.
bool GameInProgress::AtRest() const {
  return game_.Plane && game_.AllIdle && !game_.TurnFinished && !game_.GameOverPending && !loop_.Busy();
}

Timeline::PersonMoves GameInProgress::PersonMoves() const {
  return [this](rules::Player colour) { return seats_.OnBoard(colour); };
}

bool GameInProgress::CanUndo() const { return AtRest() && timeline_.UndoTarget(PersonMoves()).has_value(); }

bool GameInProgress::CanRedo() const { return AtRest() && timeline_.RedoTarget(PersonMoves()).has_value(); }

std::optional<std::size_t> GameInProgress::UndoTarget() const {
  // A friend's move awaited leaves the board as much at rest: the friend is asked to take back.
  const bool friendAsked = loop_.Choosing() && game_.Plane && seats_.Of(game_.Plane->FPlayer()).Remote();
  return AtRest() || friendAsked ? timeline_.UndoTarget(PersonMoves()) : std::nullopt;
}

void GameInProgress::Undo() {
  if (!CanUndo()) return;
  table_.SetHelped(true);
  GoTo(*timeline_.UndoTarget(PersonMoves()));
}

bool GameInProgress::TakeBackTo(std::size_t ply) {
  if (ply >= timeline_.Ply()) return true;
  // The player asked for a move in the position given up waits no more.
  DropThought();
  if (!AtRest()) return false;
  table_.SetHelped(true);
  GoTo(ply);
  return true;
}

void GameInProgress::Redo() {
  if (CanRedo()) GoTo(*timeline_.RedoTarget(PersonMoves()));
}

void GameInProgress::GoTo(std::size_t ply) {
  EndHint();
  timeline_.GoTo(ply);
  RestorePosition(game_, timeline_.At(ply));
  hintedThisTurn_ = false;
  emit commandsChanged();
  emit timelineChanged();
}

// A hint is for a person to move.
bool GameInProgress::CanHint() const { return AtRest() && seats_.OnBoard(game_.Plane->FPlayer()); }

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
                       table_.SetHelped(true);
                       hintedThisTurn_ = true;
                       hintTimer_.start();
                       emit hintChanged();
                       emit timelineChanged();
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
