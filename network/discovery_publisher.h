// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Announces a hosted game on the local network through the desktop's service discovery (the
// Avahi daemon, over the system D-Bus): a service of type _kalmex-bubbles._tcp named after the
// host ("Alice's game"), on the port the game listens on, with TXT records v=1 and board=CxR.
// Every call to the daemon is asynchronous: the window thread never waits for it. Where no
// daemon (or no system bus) is reachable the game is simply not announced, and the publisher
// says why, so that the host's dialog can tell the friend to type the address.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QDBusMessage;

namespace network {

class GamePublisher : public QObject {
  Q_OBJECT

 public:
  explicit GamePublisher(QObject* parent = nullptr);
  // Withdraws the announcement.
  ~GamePublisher() override;
  GamePublisher(const GamePublisher&) = delete;
  GamePublisher& operator=(const GamePublisher&) = delete;

  // Announces the game; an announcement made before is withdrawn first. The name is cleaned
  // and cut to what DNS-SD allows; when another service on the network has it already, the
  // daemon's alternative ("Alice's game #2") is taken, and told through published().
  void Publish(const QString& name, quint16 port, int columns, int rows);
  // Stops announcing (a no-op when nothing is announced).
  void Withdraw();

  // Whether the game is announced now, and under which name.
  bool Published() const { return state_ == State::kPublished; }
  QString PublishedName() const { return Published() ? name_ : QString(); }
  // Whether the game cannot be announced, and why, in the user's language.
  bool Unavailable() const { return state_ == State::kUnavailable; }
  QString Reason() const { return reason_; }

 Q_SIGNALS:
  // The game is announced under `name`.
  void published(const QString& name);
  // The game cannot be announced (no daemon, no bus, the daemon refused it).
  void unavailable(const QString& reason);

 private Q_SLOTS:
  void OnServerStateChanged(int state, const QString& error);
  void OnGroupStateChanged(const QDBusMessage& message);
  void OnDaemonGone();
  void OnDaemonBack();

 private:
  enum class State { kIdle, kWaitingForDaemon, kAdding, kCommitted, kPublished, kUnavailable };

  void Start();
  void MakeGroup();
  void AddService();
  void Rename();
  void FreeGroup();
  void Fail(const QDBusMessage& error);
  void Fail(const QString& reason);
  bool Stale(quint64 ticket) const { return ticket != ticket_ || state_ == State::kIdle; }

  State state_ = State::kIdle;
  QString name_;
  quint16 port_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  QString group_;  // the entry group's object path, once the daemon made it
  QString reason_;
  int renames_ = 0;
  // Each announcement has its own ticket: a reply that comes after the game was withdrawn or
  // announced anew is recognised and dropped.
  quint64 ticket_ = 0;
  bool watching_daemon_ = false;
};

}  // namespace network
