// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The host's side: it listens while it waits or plays, greets each new connection, lets in
// the one that proves the join code (or, coming back, the last session's token), and sends it
// the game. Wrong proofs are counted per address and in all; past either limit the code is
// replaced by a new one.
#include <QHash>
#include <QTcpServer>
#include <QTimer>
#include <vector>

#include "network/network_game.h"

namespace network {

class HostConnection : public Connection {
  Q_OBJECT

 public:
  HostConnection(const HostSettings& settings, QObject* parent);
  ~HostConnection() override;

  bool IsHost() const override { return true; }
  QString Code() const override { return code_; }
  quint16 Port() const override { return server_.serverPort(); }
  QList<QHostAddress> Addresses() const override;
  void Leave() override;

 private:
  // A connection that has been greeted and has yet to prove its code.
  struct Proving {
    PeerLink* link;
    QByteArray nonce;
    QTimer* deadline;
  };

  void Start(const HostSettings& settings);
  void NewCode(const QString& code);
  void TakeConnections();
  void MakeRoom();
  void Greet(PeerLink* link);
  void TakeProof(PeerLink* link, const Message& message);
  void EndProving(PeerLink* link, Deed deed, const QString& detail = {});
  void Refuse(PeerLink* link, Deed deed);
  void Admit(PeerLink* link, const QByteArray& key, const QByteArray& nonce, const Message& hello);
  void TakeFromGuest(const Message& message);
  void GuestGone(const QString& why);
  void PeerMisbehaved(Deed deed, const QString& detail) override;
  void PeerLeft(const QString& reason) override;
  std::vector<Proving>::iterator Find(PeerLink* link);
  void Forget(std::vector<Proving>::iterator proving);

  QTcpServer server_;
  QHostAddress listenOn_;
  QString code_;
  QByteArray salt_;
  QByteArray codeKey_;   // the code stretched over the salt
  QByteArray token_;     // the last guest's resume token
  QHash<QString, int> wrongFrom_;
  int wrongInAll_ = 0;
  std::vector<Proving> proving_;
};

}  // namespace network
