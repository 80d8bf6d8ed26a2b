// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Finds the games hosted on the local network: browses the desktop's service discovery (the
// Avahi daemon, over the system D-Bus) for _kalmex-bubbles._tcp services, resolves each to its
// host, addresses, port and TXT records, and keeps the list up to date as games come and go.
// Everything that comes from the network is untrusted: names and values are cleaned and cut
// short (network/discovery_text.h), and the list is limited in length.
// Every call to the daemon is asynchronous. Where no daemon (or no system bus) is reachable the
// list stays empty and the browser says why, so that the dialog can ask for an address instead.
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>
#include <map>
#include <tuple>

class QDBusMessage;

namespace network {

// A game found on the local network.
struct FoundGame {
  QString name;                    // as the host announced it ("Alice's game"), cleaned
  QString host;                    // the host's name, "alice-laptop.local"
  QList<QHostAddress> addresses;   // IPv6 link-local ones with their interface
  quint16 port = 0;
  QString board;                   // "7x7"; empty when the announcement named no size we read
  QString version;                 // the announcement's "v", cleaned; "1" today
};

class GameBrowser : public QObject {
  Q_OBJECT

 public:
  // Games beyond this many announcements are not looked at, however many are announced.
  static constexpr int kMaxServices = 64;

  explicit GameBrowser(QObject* parent = nullptr);
  ~GameBrowser() override;
  GameBrowser(const GameBrowser&) = delete;
  GameBrowser& operator=(const GameBrowser&) = delete;

  // Starts looking (again, after the browser was unavailable).
  void Start();

  // The games found and resolved so far, by name.
  QList<FoundGame> Games() const;
  // Whether no games can be found, and why, in the user's language.
  bool Unavailable() const { return unavailable_; }
  QString Reason() const { return reason_; }

 Q_SIGNALS:
  // The list of games changed.
  void changed();
  // No games can be found (no daemon, no bus, the daemon refused); the list is empty.
  void unavailable(const QString& reason);

 private Q_SLOTS:
  void OnBrowserSignal(const QDBusMessage& message);
  void OnDaemonGone();
  void OnDaemonBack();

 private:
  // A service as the daemon reports it: on one interface, over one address family.
  using Key = std::tuple<int, int, QString, QString>;  // interface, protocol, name, domain
  struct Service {
    quint64 ticket = 0;  // the resolution under way; a reply with another is dropped
    int attempts = 0;
    bool resolved = false;
    QString host;
    QHostAddress address;
    quint16 port = 0;
    QString board;
    QString version;
  };

  void Handle(const QDBusMessage& message);
  void Resolve(const Key& key);
  // Forgets the daemon's browser and the services; whether a game was in the list.
  bool Stop();
  void Fail(const QString& reason);

  QString path_;  // the daemon's service browser, once made
  // What the daemon's service browsers said before ours had a path (it may start talking
  // before the reply that names it arrives), kept to be sorted out then.
  QList<QDBusMessage> early_;
  std::map<Key, Service> services_;
  quint64 ticket_ = 0;
  quint64 start_ticket_ = 0;
  bool started_ = false;
  bool unavailable_ = false;
  QString reason_;
};

}  // namespace network
