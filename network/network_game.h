// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A game against a friend at another computer (docs/NETWORK.md). One side hosts: it listens,
// shows a join code, and holds the record that stands; the other joins with the address and
// the code. Each side checks every move the other sends against the rules.
//
// Signals are emitted from the event loop, never from inside a call to the connection, so a
// handler may delete the connection.
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "network/join_code.h"
#include "network/limits.h"
#include "network/shared_game.h"
#include "rules/move.h"
#include "rules/types.h"

namespace network {

class PeerLink;

struct HostSettings {
  quint16 port = 0;                  // 0: any free port
  QString code;                      // the join code as typed; empty: the host makes one
  QString name;                      // the host player's name
  rules::Player hostColour = rules::kBlue;
  SharedGame game;                   // a new game or the game on the board
  QHostAddress listenOn = QHostAddress::Any;  // tests pass QHostAddress::LocalHost
  Limits limits;
};

struct JoinSettings {
  QString host;
  quint16 port = 0;
  QString code;
  QString name;
  // The game this side held, when it joins again after it was stopped: compared with the
  // host's, which stands.
  std::optional<SharedGame> held;
  Limits limits;
};

class Connection : public QObject {
  Q_OBJECT

 public:
  // The caller owns the connection; it has no parent.
  static std::unique_ptr<Connection> Host(const HostSettings& settings);
  static std::unique_ptr<Connection> Join(const JoinSettings& settings);
  ~Connection() override;

  virtual bool IsHost() const = 0;
  virtual QString Code() const { return {}; }                   // host: the code to show, grouped
  virtual quint16 Port() const { return 0; }                    // host: the port it listens on
  virtual QList<QHostAddress> Addresses() const { return {}; }  // host: addresses a friend may use
  rules::Player MyColour() const { return myColour_; }
  QString PeerName() const { return peerName_; }  // plain text, at most 40 characters
  const SharedGame& Game() const { return game_; }
  bool Connected() const { return connected_; }   // a peer is in and proven, the game agreed

  // A move made on this side's board (by the local person, or by a computer playing on after
  // the friend left): the game's `number`th move (1-based). Sent when connected. A move that
  // does not continue the game legally is ignored. While connected, only this side's colour
  // is played here.
  void Played(int number, rules::Move move);
  // Asks the friend to take the game back to that many moves. The side that asks makes no
  // move until the answer comes.
  void AskTakeBack(int toMoves);
  // Answers the friend's last question; a yes takes the game back here at once.
  void AnswerTakeBack(bool yes);
  // Says goodbye and closes; the host stops listening.
  virtual void Leave() = 0;

 signals:
  // Host: waiting for a guest; Port(), Addresses() and Code() are ready. Again when a new code
  // was made after too many wrong ones.
  void listening();
  // The game is agreed: Game(), MyColour() and PeerName() hold it (also after a resume).
  void started();
  // Guest: coming back, the host's record differed from the one held here; the host's stands.
  void gameReplaced(QString why);
  // The peer's move, checked against the rules and the turn; a clone comes without its source.
  void moveReceived(int number, rules::Move move);
  void takeBackAsked(int toMoves);
  void takeBackAnswered(bool yes);
  // The peer left, its connection closed, or it went silent: the game stays. The host listens
  // for the guest's return; the guest tries to come back for a while (not after the host left).
  void peerGone(QString why);
  // Host: a connection was ended for what it did ("sent a wrong join code", "sent a line longer
  // than 512 bytes", ...), to show the user; the host goes on waiting.
  void connectionEnded(QString what);
  // Nothing more can happen: cannot listen, the host not reached, the code refused, another
  // version of the protocol, the host not back in time, ...
  void failed(QString why);

 protected:
  Connection(const Limits& limits, rules::Player myColour, const QString& myName, QObject* parent);

  // Emits failed(why) from the event loop.
  void TellFailed(const QString& why);
  // Emits from the event loop.
  template <typename F>
  void Tell(F&& emitter) {
    QMetaObject::invokeMethod(this, std::forward<F>(emitter), Qt::QueuedConnection);
  }
  // The game is played over the link from now on, moves sent and taken.
  void Play(PeerLink* link);
  // The link is gone: nothing is sent until the next.
  void StopPlay();
  // A sealed message while playing: the moves, the take-backs and the goodbye.
  void TakePlay(const Message& message);
  void Replace(const SharedGame& game);
  void Send(const Message& message);
  virtual void PeerMisbehaved(Deed deed, const QString& detail) = 0;
  // The message's first word, to name it.
  static QString Word(const Message& message);
  virtual void PeerLeft(const QString& reason) = 0;

  Limits limits_;
  rules::Player myColour_;
  QString myName_;
  QString peerName_;
  SharedGame game_;
  rules::Position now_ = game_.start;
  PeerLink* link_ = nullptr;  // the link moves go over
  bool connected_ = false;

 private:
  void TakeMove(const Message& message);
  void TakeAnswer(bool yes);
  void Truncate(int moves);

  std::optional<int> peerAsk_;
  std::optional<int> myAsk_;
};

}  // namespace network
