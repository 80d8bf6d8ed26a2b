// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A game with a friend at another computer, as the game in progress plays it: the connection
// (network/), the friend in their seat as a RemotePlayer, and this side's person under the
// name the friend sees. Moves made on this board go to the friend; the friend's moves come
// in as the friend's player's answers, so they wait for a board at rest and play with the usual
// animations. Taking back is asked of the friend; commands that would replace the game are the
// window's to refuse while one is on.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "game/game_player.h"
#include "game/remote_player.h"
#include "network/discovery_publisher.h"
#include "network/network_game.h"
#include "record/game_record.h"

namespace game {

class GameInProgress;

// A record's start and moves, as a network game shares them.
network::SharedGame SharedGameOf(const record::GameRecord& game);

class NetworkGame : public QObject {
  Q_OBJECT
 public:
  // `computer` is the player that takes the friend's seat when the friend is gone and this side
  // plays on, or when the network game ends.
  NetworkGame(GameInProgress& game, std::function<GamePlayer&()> computer);
  ~NetworkGame() override;

  // Waits for a friend to join, or joins a friend's game; the board changes once the game is
  // agreed (`started`). A network game already on is left first.
  void Host(const network::HostSettings& settings);
  void Join(const network::JoinSettings& settings);
  // Says goodbye to the friend; the game stays on the board, the computer in the friend's seat.
  void Leave();
  // Plays on against the computer while the friend is gone; the friend sits again on return.
  void PlayOnWithout();

  // A network game is on: hosted, joined, or waiting for the friend's return.
  bool On() const { return connection_ != nullptr; }
  bool Connected() const { return connection_ && connection_->Connected(); }
  bool Hosting() const { return connection_ && connection_->IsHost(); }
  const network::Connection* Connection() const { return connection_.get(); }
  QString FriendName() const { return friend_.Name(); }

  // Asks the friend to take back the moves Undo would; `takeBackAnswered` tells.
  bool CanAskTakeBack() const;
  bool AskTakeBack();
  // The friend asked to take the game back; this side's person answers.
  void AnswerTakeBack(bool yes);

 signals:
  // A game was hosted or joined: it is on, not yet agreed.
  void begun();
  // The host waits: the addresses, port and join code to give the friend are ready (or new).
  void waiting();
  // The friend is in and the game agreed, its board shown (`replaced`: the host's record
  // replaced this side's different one, and `why` says so).
  void started(bool replaced, const QString& why);
  void takeBackAsked();
  void takeBackAnswered(bool yes);
  // The friend left or the connection was lost; the game stays on the board.
  void friendGone(const QString& why);
  // A connection was refused for what it did; the host goes on waiting.
  void connectionRefused(const QString& what);
  // The network game could not begin or go on; it is over.
  void failed(const QString& why);

 private:
  void Wire();
  record::GameRecord AgreedRecord() const;
  bool HoldsAgreedGame() const;
  void Started();
  void SeatPlayers();
  void MovePlayed(rules::Player mover, rules::Move move);
  void TakeBackAnswered(bool yes);
  void TakeBack(std::size_t toMoves);
  void TakeBackWhenAtRest();
  void End();
  // The host's game shows on the local network while it waits for a guest.
  void Announce(bool on);

  GameInProgress& game_;
  std::function<GamePlayer&()> computer_;
  std::unique_ptr<network::Connection> connection_;
  QPointer<network::Connection> ending_;  // the connection just ended, deleted later
  std::unique_ptr<network::GamePublisher> publisher_;  // made when first hosting
  QString announcedName_;
  std::pair<QString, quint16> joined_;  // the host this side last joined
  RemotePlayer friend_;
  NetworkPerson me_;
  bool playing_ = false;  // the game was agreed once on this connection
  QString replacedWhy_;                         // the host's record replaced ours, and why
  std::optional<std::size_t> askedTarget_;      // this side asked to take back to it
  std::optional<std::size_t> friendAsked_;      // the friend asked to take back to it
  std::optional<std::size_t> pendingTakeBack_;  // agreed, made once the board rests
};

}  // namespace game
