// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/network_game.h"

#include "game/game_in_progress.h"

namespace game {

network::SharedGame SharedGameOf(const record::GameRecord& game) {
  network::SharedGame shared;
  shared.start = game.start;
  shared.startRound = game.startRound;
  for (const record::RecordedMove& m : game.moves) shared.moves.push_back(m.move.Canonical());
  return shared;
}

NetworkGame::NetworkGame(GameInProgress& game, std::function<GamePlayer&()> computer)
    : game_(game), computer_(std::move(computer)) {
  connect(&game_, &GameInProgress::movePlayed, this,
          [this](rules::Player mover, rules::Move move, int) { MovePlayed(mover, move); });
  // A take-back agreed while the board still moved is made once it rests.
  connect(&game_, &GameInProgress::commandsChanged, this, &NetworkGame::TakeBackWhenAtRest);
}

NetworkGame::~NetworkGame() {
  End();
  delete ending_.data();
}

void NetworkGame::Host(const network::HostSettings& settings) {
  End();
  me_.SetName(settings.name);
  announcedName_ = settings.name;
  playing_ = false;
  connection_ = network::Connection::Host(settings);
  Wire();
  emit begun();
}

void NetworkGame::Join(const network::JoinSettings& settings) {
  // Joining the same host again goes on with the game this side held, if the host still
  // holds it; otherwise the host's game stands and the guest is told.
  const bool again = joined_ == std::pair(settings.host, settings.port);
  End();
  me_.SetName(settings.name);
  network::JoinSettings join = settings;
  if (again) join.held = SharedGameOf(game_.RecordUpToBoard());
  joined_ = {settings.host, settings.port};
  playing_ = false;
  connection_ = network::Connection::Join(join);
  Wire();
  emit begun();
}

void NetworkGame::Wire() {
  network::Connection* c = connection_.get();
  connect(c, &network::Connection::listening, this, [this] {
    Announce(true);
    emit waiting();
  });
  connect(c, &network::Connection::gameReplaced, this, [this](const QString& why) { replacedWhy_ = why; });
  connect(c, &network::Connection::started, this, &NetworkGame::Started);
  connect(c, &network::Connection::moveReceived, this, [this](int, rules::Move move) { friend_.Arrived(move); });
  connect(c, &network::Connection::takeBackAsked, this, [this](int toMoves) {
    friendAsked_ = std::size_t(toMoves);
    emit takeBackAsked();
  });
  connect(c, &network::Connection::takeBackAnswered, this, &NetworkGame::TakeBackAnswered);
  connect(c, &network::Connection::peerGone, this, [this](const QString& why) {
    Announce(true);  // for the friend's return
    game_.HoldBoard(false);
    askedTarget_.reset();
    friendAsked_.reset();
    emit friendGone(why);
  });
  connect(c, &network::Connection::connectionEnded, this, &NetworkGame::connectionRefused);
  connect(c, &network::Connection::failed, this, [this](const QString& why) {
    End();
    emit failed(why);
  });
}

// The game as both sides hold it, with the names each move was made under.
record::GameRecord NetworkGame::AgreedRecord() const {
  const network::SharedGame& shared = connection_->Game();
  record::GameRecord game;
  game.start = shared.start;
  game.startRound = shared.startRound;
  const rules::Player mine = connection_->MyColour();
  game.players[mine] = RecordName(me_);
  game.players[1 - mine] = RecordName(friend_);
  rules::Position p = shared.start;
  for (const rules::Move& move : shared.moves) {
    game.moves.push_back({move, p.ToMove(), game.players[p.ToMove()], false});
    p.Play(move);
  }
  return game;
}

bool NetworkGame::HoldsAgreedGame() const {
  const record::GameRecord held = game_.RecordUpToBoard();
  const network::SharedGame& shared = connection_->Game();
  if (held.start != shared.start || held.moves.size() != shared.moves.size()) return false;
  for (std::size_t i = 0; i < held.moves.size(); ++i)
    if (!(held.moves[i].move == shared.moves[i])) return false;
  return true;
}

void NetworkGame::Started() {
  Announce(false);
  friend_.SetName(connection_->PeerName());
  friend_.NewGame();
  pendingTakeBack_.reset();
  askedTarget_.reset();
  friendAsked_.reset();
  game_.HoldBoard(false);
  // Both sides begin from the same record, also in what it says of help given before; a game
  // that goes on after a drop keeps its own.
  const bool begin = !playing_ || !HoldsAgreedGame();
  playing_ = true;
  SeatPlayers();
  if (begin) game_.LoadRecord(AgreedRecord(), false);
  const QString why = replacedWhy_;
  replacedWhy_.clear();
  emit started(!why.isEmpty(), why);
}

void NetworkGame::SeatPlayers() {
  const rules::Player mine = connection_->MyColour();
  game_.Reseat(mine, me_);
  game_.Reseat(rules::Player(1 - mine), friend_);
}

void NetworkGame::PlayOnWithout() {
  if (!connection_ || Connected()) return;
  game_.Reseat(rules::Player(1 - connection_->MyColour()), computer_());
}

void NetworkGame::Leave() {
  if (!connection_) return;
  connection_->Leave();
  End();
}

void NetworkGame::MovePlayed(rules::Player mover, rules::Move move) {
  // The friend's own moves came from the connection; every other move made here goes to it,
  // also a computer's that plays on while the friend is gone.
  if (!connection_ || &game_.PlayerOf(mover) == &friend_) return;
  connection_->Played(int(game_.RecordPly()), move);
}

bool NetworkGame::CanAskTakeBack() const {
  return Connected() && !askedTarget_ && game_.UndoTarget().has_value();
}

bool NetworkGame::AskTakeBack() {
  if (!CanAskTakeBack()) return false;
  askedTarget_ = game_.UndoTarget();
  // No move here until the friend answers: the question is about this position.
  game_.HoldBoard(true);
  connection_->AskTakeBack(int(*askedTarget_));
  return true;
}

void NetworkGame::AnswerTakeBack(bool yes) {
  if (!connection_ || !friendAsked_) return;
  connection_->AnswerTakeBack(yes);
  if (yes) TakeBack(*friendAsked_);
  friendAsked_.reset();
}

void NetworkGame::TakeBackAnswered(bool yes) {
  game_.HoldBoard(false);
  if (yes && askedTarget_) TakeBack(*askedTarget_);
  askedTarget_.reset();
  emit takeBackAnswered(yes);
}

void NetworkGame::TakeBack(std::size_t toMoves) {
  // Moves of the friend's that came before the answer belong to the game taken back.
  friend_.NewGame();
  pendingTakeBack_ = toMoves;
  TakeBackWhenAtRest();
}

void NetworkGame::TakeBackWhenAtRest() {
  if (pendingTakeBack_ && game_.TakeBackTo(*pendingTakeBack_)) pendingTakeBack_.reset();
}

void NetworkGame::Announce(bool on) {
  if (!connection_ || !connection_->IsHost()) return;
  if (!on) {
    if (publisher_) publisher_->Withdraw();
    return;
  }
  // Made only when a game is hosted: finding the system's bus may take a moment.
  if (!publisher_) publisher_ = std::make_unique<network::GamePublisher>();
  const rules::BoardShape& shape = connection_->Game().start.Shape();
  publisher_->Publish(announcedName_, connection_->Port(), shape.Columns(), shape.Rows());
}

void NetworkGame::End() {
  if (!connection_) return;
  Announce(false);
  // The game stays on the board: this side's person plays on under no network name, and the
  // computer in the friend's seat.
  const rules::Player mine = connection_->MyColour();
  if (&game_.PlayerOf(mine) == &me_) game_.Reseat(mine, game_.Person());
  if (&game_.PlayerOf(rules::Player(1 - mine)) == &friend_) game_.Reseat(rules::Player(1 - mine), computer_());
  friend_.Stop();
  game_.HoldBoard(false);
  askedTarget_.reset();
  friendAsked_.reset();
  // Perhaps from inside one of the connection's signals: it goes once that has returned, or
  // with this object, whichever comes first.
  connection_->disconnect(this);
  delete ending_.data();
  ending_ = connection_.release();
  ending_->deleteLater();
}

}  // namespace game
