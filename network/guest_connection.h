// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The guest's side: it reaches the host, proves the join code (or, coming back after a drop,
// the session's resume token), checks that the host knows it too, and takes the host's game.
// When the host is lost it tries again for a while; whatever it played meanwhile gives way to
// the host's record.
#include <QDeadlineTimer>
#include <QTimer>

#include "network/network_game.h"
#include "network/proof.h"
#include "network/shared_game.h"

class QTcpSocket;

namespace network {

class GuestConnection : public Connection {
  Q_OBJECT

 public:
  GuestConnection(const JoinSettings& settings, QObject* parent);

  bool IsHost() const override { return false; }
  void Leave() override;

 private:
  enum class Stage { Connecting, Greeted, Proving, Gathering, Playing, Waiting, Done };

  void Attempt();
  void Reached(QTcpSocket* socket);
  void TakeFromHost(const Message& message);
  void TakeGreeting(const Message& message);
  void TakeWelcome(const Message& message);
  void Gather(const Message& message);
  void Agree();
  void HostMisbehaved(Deed deed, const QString& detail);
  void HostLost(const QString& why);
  // The attempt did not get in: try again while there is time, or give up with `why`.
  void Missed(const QString& why);
  void Fail(const QString& why);
  void Drop();
  void PeerMisbehaved(Deed deed, const QString& detail) override;
  void PeerLeft(const QString& reason) override;

  QString host_;
  quint16 port_;
  QString code_;
  bool holds_;             // a game was held here before the host's came
  Stage stage_ = Stage::Connecting;
  QTcpSocket* socket_ = nullptr;  // the attempt connecting
  PeerLink* pending_ = nullptr;   // the link until the game is agreed
  QByteArray saltOfKey_;
  QByteArray codeKey_;     // the code stretched over the salt of saltOfKey_
  QByteArray token_;       // the resume token of the last session
  QByteArray hostNonce_;
  Proofs proofs_;
  GameGatherer gatherer_;
  QTimer attemptTimer_;    // each attempt's time to be welcomed
  QTimer retryTimer_;
  QDeadlineTimer resumeUntil_;
  bool resuming_ = false;
  bool nameKnown_ = false;
};

}  // namespace network
