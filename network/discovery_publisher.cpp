// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network/discovery_publisher.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>

#include "network/discovery_avahi.h"
#include "network/discovery_text.h"

namespace network {
namespace {

// How many times a name taken by another service on the network is replaced by the daemon's
// alternative before giving up: each try costs a round of probing the network.
constexpr int kMaxRenames = 12;

// The TXT records as D-Bus wants them: an array of byte arrays (aay).
QDBusArgument TxtArgument(const QList<QByteArray>& records) {
  // Builds the D-Bus signature aay by hand, an array whose elements are byte arrays; with no
  // records it gives an empty array, not a missing argument.
  QDBusArgument argument;
  argument.beginArray(QMetaType::fromType<QByteArray>());
  for (const QByteArray& record : records) argument << record;
  argument.endArray();
  return argument;
}

}  // namespace

GamePublisher::GamePublisher(QObject* parent) : QObject(parent) {}

GamePublisher::~GamePublisher() { Withdraw(); }

void GamePublisher::Publish(const QString& name, quint16 port, int columns, int rows) {
  // Withdrawing first moves the ticket on, so any reply still under way for an earlier
  // announcement is dropped as stale.
  Withdraw();
  name_ = AnnounceableName(name);
  // When cleaning leaves nothing of the given name (only control or format characters, say), a
  // translated default name is announced instead.
  if (name_.isEmpty()) name_ = AnnounceableName(QCoreApplication::translate("network", "Kalmex Bubbles game"));
  port_ = port;
  columns_ = columns;
  rows_ = rows;
  // Each announcement gets the full count of renames, however many the earlier one used.
  renames_ = 0;
  Start();
}

void GamePublisher::Withdraw() {
  // Any state but kIdle is left, kUnavailable included, so withdrawing after a failure also clears
  // the reason.
  if (state_ == State::kIdle) return;
  FreeGroup();
  state_ = State::kIdle;
  reason_.clear();
  ++ticket_;
}

void GamePublisher::Start() {
  // Moving the ticket on here drops replies to calls made before a restart, for instance one made
  // before the daemon left the bus.
  ++ticket_;
  reason_.clear();
  QDBusConnection bus = avahi::Bus();
  if (!bus.isConnected()) {
    Fail(avahi::PublishReason(avahi::Trouble::kNoBus));
    return;
  }
  // The watcher and the StateChanged subscription are made once per publisher and kept for its
  // lifetime; the watcher is a child of this object.
  if (!watching_daemon_) {
    watching_daemon_ = true;
    auto* watcher = new QDBusServiceWatcher(QLatin1String(avahi::kService), bus,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, &GamePublisher::OnDaemonGone);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &GamePublisher::OnDaemonBack);
    bus.connect(QLatin1String(avahi::kService), QLatin1String(avahi::kServerPath),
                QLatin1String(avahi::kServerInterface), QStringLiteral("StateChanged"), this,
                SLOT(OnServerStateChanged(int,QString)));
  }
  // Services are added only while the daemon runs: while it registers its host name it would
  // take them and then have to withdraw them again.
  state_ = State::kWaitingForDaemon;
  const quint64 ticket = ticket_;
  avahi::CallAsync(this, avahi::Call(QLatin1String(avahi::kServerPath), avahi::kServerInterface, "GetState"),
                   avahi::kCallTimeoutMs, [this, ticket](const QDBusMessage& reply) {
                     // The state check matters because a StateChanged signal saying the daemon
                     // runs may have called MakeGroup before this reply came; the reply must not
                     // start a second group.
                     if (Stale(ticket) || state_ != State::kWaitingForDaemon) return;
                     if (reply.type() != QDBusMessage::ReplyMessage) {
                       Fail(reply);
                     } else if (!reply.arguments().isEmpty() &&
                                reply.arguments().constFirst().toInt() == avahi::kServerRunning) {
                       // When the daemon is not yet running nothing is done here:
                       // OnServerStateChanged calls MakeGroup once it reports kServerRunning.
                       MakeGroup();
                     }
                   });
}

void GamePublisher::MakeGroup() {
  state_ = State::kAdding;
  // A group kept through a daemon restart of its host name (only reset by OnServerStateChanged) is
  // reused rather than made anew.
  if (!group_.isEmpty()) {
    AddService();
    return;
  }
  const quint64 ticket = ticket_;
  avahi::CallAsync(this, avahi::Call(QLatin1String(avahi::kServerPath), avahi::kServerInterface, "EntryGroupNew"),
                   avahi::kCallTimeoutMs, [this, ticket](const QDBusMessage& reply) {
                     // The group was made for an announcement withdrawn or restarted meanwhile, so
                     // the reply is not used for the current one.
                     if (Stale(ticket)) {
                       // Made for an announcement that is gone: let the daemon drop it.
                       if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                         const QString path = reply.arguments().constFirst().value<QDBusObjectPath>().path();
                         if (!path.isEmpty()) avahi::Bus().send(avahi::Call(path, avahi::kEntryGroupInterface, "Free"));
                       }
                       return;
                     }
                     if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                       Fail(reply);
                       return;
                     }
                     group_ = reply.arguments().constFirst().value<QDBusObjectPath>().path();
                     // Subscribed before any service is added and committed, so the group's state
                     // changes after the commit reach OnGroupStateChanged.
                     avahi::Bus().connect(QLatin1String(avahi::kService), group_,
                                          QLatin1String(avahi::kEntryGroupInterface), QStringLiteral("StateChanged"),
                                          this, SLOT(OnGroupStateChanged(QDBusMessage)));
                     AddService();
                   });
}

void GamePublisher::AddService() {
  // The order is the daemon's AddService arguments: interface, protocol, flags, name, type,
  // domain, host, port, TXT; the port must travel as quint16 and the flags as unsigned.
  const QVariantList arguments{avahi::kAnyInterface,
                               avahi::kAnyProtocol,
                               0u,  // flags
                               name_,
                               QLatin1String(kGameServiceType),
                               QString(),  // the default domain (.local)
                               QString(),  // this machine's host name
                               QVariant::fromValue<quint16>(port_),
                               QVariant::fromValue(TxtArgument(GameTxtRecords(columns_, rows_)))};
  const quint64 ticket = ticket_;
  avahi::CallAsync(
      this, avahi::Call(group_, avahi::kEntryGroupInterface, "AddService", arguments), avahi::kCallTimeoutMs,
      [this, ticket](const QDBusMessage& reply) {
        if (Stale(ticket)) return;
        // Checked before the reply type, since a collision also comes as an error reply but is
        // answered by renaming, not by failing.
        if (reply.errorName() == QLatin1String("org.freedesktop.Avahi.CollisionError")) {
          // Another program on this machine announces a service of that name.
          Rename();
          return;
        }
        if (reply.type() != QDBusMessage::ReplyMessage) {
          Fail(reply);
          return;
        }
        // The service reaches the network only once the group is committed; the same ticket guards
        // this second reply.
        avahi::CallAsync(this, avahi::Call(group_, avahi::kEntryGroupInterface, "Commit"), avahi::kCallTimeoutMs,
                         [this, ticket](const QDBusMessage& committed) {
                           if (Stale(ticket)) return;
                           if (committed.type() != QDBusMessage::ReplyMessage) {
                             Fail(committed);
                           } else if (state_ == State::kAdding) {
                             state_ = State::kCommitted;
                           }
                         });
      });
}

void GamePublisher::OnGroupStateChanged(const QDBusMessage& message) {
  // Signals are taken only while an announcement is under way, only for our own group's path, and
  // only with both arguments (state and error text).
  if (state_ == State::kIdle || state_ == State::kUnavailable || message.path() != group_ ||
      message.arguments().size() < 2) {
    return;
  }
  const int group_state = message.arguments().at(0).toInt();
  // published() is emitted once per establishment: a repeated established state while already
  // kPublished is ignored.
  if (group_state == avahi::kGroupEstablished && state_ != State::kPublished) {
    state_ = State::kPublished;
    Q_EMIT published(name_);
  } else if (group_state == avahi::kGroupCollision) {
    Rename();
  } else if (group_state == avahi::kGroupFailure) {
    // The daemon's error text comes over the bus, so it is cleaned and cut to 120 characters
    // before it is shown.
    Fail(avahi::PublishReason(avahi::Trouble::kError, CleanNetworkText(message.arguments().at(1).toString(), 120)));
  }
}

void GamePublisher::Rename() {
  // The name is taken: take the daemon's alternative ("Alice's game #2") and try again.
  if (++renames_ > kMaxRenames) {
    Fail(avahi::PublishReason(avahi::Trouble::kError,
                              QCoreApplication::translate("network", "every name tried was taken")));
    return;
  }
  state_ = State::kAdding;
  const quint64 ticket = ticket_;
  avahi::CallAsync(
      this,
      avahi::Call(QLatin1String(avahi::kServerPath), avahi::kServerInterface, "GetAlternativeServiceName", {name_}),
      avahi::kCallTimeoutMs, [this, ticket](const QDBusMessage& reply) {
        if (Stale(ticket)) return;
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
          Fail(reply);
          return;
        }
        // The daemon's alternative is cleaned like any announced name; if nothing is left the old
        // name is kept and tried again.
        const QString alternative = AnnounceableName(reply.arguments().constFirst().toString());
        if (!alternative.isEmpty()) name_ = alternative;
        // The group still holds the service under the old name, so it is reset before AddService
        // adds it again.
        avahi::CallAsync(this, avahi::Call(group_, avahi::kEntryGroupInterface, "Reset"), avahi::kCallTimeoutMs,
                         [this, ticket](const QDBusMessage& reset) {
                           if (Stale(ticket)) return;
                           if (reset.type() != QDBusMessage::ReplyMessage) {
                             Fail(reset);
                             return;
                           }
                           AddService();
                         });
      });
}

void GamePublisher::OnServerStateChanged(int state, const QString& /*error*/) {
  if (state == avahi::kServerRunning) {
    // Running matters only to an announcement that waits for the daemon; in other states it
    // changes nothing.
    if (state_ == State::kWaitingForDaemon) MakeGroup();
    return;
  }
  // The daemon registers its host name anew (after a collision or a change of name): what was
  // added is reset, and added again once it runs.
  if ((state_ == State::kAdding || state_ == State::kCommitted || state_ == State::kPublished) && !group_.isEmpty()) {
    // Replies to AddService or Commit still under way would act on a group that is being reset, so
    // they are made stale; the Reset is sent without waiting, and MakeGroup later reuses group_.
    ++ticket_;
    avahi::Bus().send(avahi::Call(group_, avahi::kEntryGroupInterface, "Reset"));
    state_ = State::kWaitingForDaemon;
  }
}

void GamePublisher::OnDaemonGone() {
  if (state_ == State::kIdle) return;
  // The daemon dropped its entry groups with it.
  if (!group_.isEmpty()) {
    // The path no longer names a group of ours, so the subscription goes and MakeGroup asks for a
    // new group when the daemon is back.
    avahi::Bus().disconnect(QLatin1String(avahi::kService), group_, QLatin1String(avahi::kEntryGroupInterface),
                            QStringLiteral("StateChanged"), this, SLOT(OnGroupStateChanged(QDBusMessage)));
    group_.clear();
  }
  ++ticket_;
  // With group_ already empty, FreeGroup inside Fail sends nothing to the daemon that is gone.
  Fail(avahi::PublishReason(avahi::Trouble::kNotRunning));
}

void GamePublisher::OnDaemonBack() {
  // Any state but kIdle restarts, so an announcement that failed for another reason is also tried
  // again when the daemon returns.
  if (state_ == State::kIdle) return;
  group_.clear();
  renames_ = 0;
  Start();
}

void GamePublisher::FreeGroup() {
  // Nothing to free before the daemon made a group, or after it was freed or lost.
  if (group_.isEmpty()) return;
  QDBusConnection bus = avahi::Bus();
  bus.disconnect(QLatin1String(avahi::kService), group_, QLatin1String(avahi::kEntryGroupInterface),
                 QStringLiteral("StateChanged"), this, SLOT(OnGroupStateChanged(QDBusMessage)));
  // Not waited for: the daemon also frees a group when the program that made it leaves the bus.
  bus.send(avahi::Call(group_, avahi::kEntryGroupInterface, "Free"));
  group_.clear();
}

void GamePublisher::Fail(const QDBusMessage& error) {
  // The error reply is turned into the user's reason through the avahi helpers, both for the kind
  // of trouble and its detail.
  Fail(avahi::PublishReason(avahi::TroubleOf(error), avahi::DetailOf(error)));
}

void GamePublisher::Fail(const QString& reason) {
  // The group is freed and the ticket moved on before the state changes, so no reply under way can
  // act on the failed announcement.
  FreeGroup();
  ++ticket_;
  state_ = State::kUnavailable;
  reason_ = reason;
  Q_EMIT unavailable(reason);
}

}  // namespace network
