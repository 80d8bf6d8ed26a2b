// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network/discovery_browser.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QNetworkInterface>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "network/discovery_avahi.h"
#include "network/discovery_text.h"

namespace network {
namespace {

// A resolution that failed (the host did not answer in time) is tried again after a pause,
// this many times in all.
constexpr int kMaxResolveAttempts = 3;
// A failed resolve is retried this long after its failure reply. With 3 attempts, that is the
// first call and at most two retries.
constexpr int kResolveRetryMs = 1500;
// The most signals kept from before the browser had a path.
constexpr qsizetype kMaxEarlySignals = 4 * GameBrowser::kMaxServices;

// Returns an empty list unless the value holds a D-Bus argument of signature aay. At most
// kMaxTxtItems records are read, and any left over are skipped.
QList<QByteArray> TxtOf(const QVariant& value) {
  QList<QByteArray> records;
  if (!value.canConvert<QDBusArgument>()) return records;
  const QDBusArgument argument = value.value<QDBusArgument>();
  if (argument.currentSignature() != QLatin1String("aay")) return records;
  argument.beginArray();
  while (!argument.atEnd() && records.size() < kMaxTxtItems) {
    QByteArray record;
    argument >> record;
    records.append(record);
  }
  // Closes the array whether or not it was read to its end: the reader of its items is freed
  // only here.
  argument.endArray();
  return records;
}

}  // namespace

GameBrowser::GameBrowser(QObject* parent) : QObject(parent) {}

// Nobody is told of the emptied list: the browser is going.
GameBrowser::~GameBrowser() { Stop(); }

// Stop empties the list first; changed is emitted only if it held resolved games. An earlier
// failure is forgotten before the new attempt.
void GameBrowser::Start() {
  if (Stop()) Q_EMIT changed();
  unavailable_ = false;
  reason_.clear();
  QDBusConnection bus = avahi::Bus();
  if (!bus.isConnected()) {
    Fail(avahi::BrowseReason(avahi::Trouble::kNoBus));
    return;
  }
  // The watcher and the signal subscriptions are made only once. Later Starts, such as the one
  // from OnDaemonBack, reuse them.
  if (!started_) {
    started_ = true;
    auto* watcher = new QDBusServiceWatcher(QLatin1String(avahi::kService), bus,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, &GameBrowser::OnDaemonGone);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &GameBrowser::OnDaemonBack);
    // Listened to on every path, before the browser is made: the daemon may tell of the first
    // services before the reply that names our browser arrives.
    for (const char* member : {"ItemNew", "ItemRemove", "Failure"}) {
      // An empty path subscribes to the signals of every browser object, including those of other
      // programs. OnBrowserSignal sorts them out by path.
      bus.connect(QLatin1String(avahi::kService), QString(), QLatin1String(avahi::kServiceBrowserInterface),
                  QLatin1String(member), this, SLOT(OnBrowserSignal(QDBusMessage)));
    }
  }
  // Stop also raises start_ticket_, so a reply for any earlier Start no longer matches.
  const quint64 ticket = ++start_ticket_;
  const QVariantList arguments{avahi::kAnyInterface, avahi::kAnyProtocol, QLatin1String(kGameServiceType),
                               QString(), 0u};
  avahi::CallAsync(this, avahi::Call(QLatin1String(avahi::kServerPath), avahi::kServerInterface, "ServiceBrowserNew",
                                     arguments),
                   avahi::kCallTimeoutMs, [this, ticket](const QDBusMessage& reply) {
                     // A browser made for a Start that has since been superseded is freed, so the
                     // daemon does not keep announcing to it.
                     if (ticket != start_ticket_) {
                       if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                         const QString stale = reply.arguments().constFirst().value<QDBusObjectPath>().path();
                         if (!stale.isEmpty()) {
                           avahi::Bus().send(avahi::Call(stale, avahi::kServiceBrowserInterface, "Free"));
                         }
                       }
                       return;
                     }
                     // An error reply, or a reply without the browser's path, ends browsing with
                     // the reason.
                     if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                       Fail(avahi::BrowseReason(avahi::TroubleOf(reply), avahi::DetailOf(reply)));
                       return;
                     }
                     path_ = reply.arguments().constFirst().value<QDBusObjectPath>().path();
                     // Signals buffered before the path was known are replayed, keeping only those
                     // of this browser. The exchange leaves early_ empty for the next Start.
                     const QList<QDBusMessage> early = std::exchange(early_, {});
                     for (const QDBusMessage& message : early) {
                       if (message.path() == path_) Handle(message);
                     }
                   });
}

QList<FoundGame> GameBrowser::Games() const {
  // One game per announced name, whatever the interfaces and address families it was seen on.
  std::map<std::pair<QString, QString>, FoundGame> games;
  for (const auto& [key, service] : services_) {
    if (!service.resolved) continue;
    const auto& [interface, protocol, name, domain] = key;
    FoundGame& game = games[{name, domain}];
    // The first resolved entry met for a name supplies its host, port, board and version. Later
    // entries only add addresses that are not there yet.
    if (game.name.isEmpty()) {
      game.name = CleanNetworkText(name, kMaxNameChars);
      game.host = service.host;
      game.port = service.port;
      game.board = service.board;
      game.version = service.version;
    }
    if (!service.address.isNull() && !game.addresses.contains(service.address)) game.addresses.append(service.address);
  }
  QList<FoundGame> list;
  list.reserve(static_cast<qsizetype>(games.size()));
  for (auto& [key, game] : games) list.append(std::move(game));
  // Sorted by name in the user's locale. stable_sort keeps equal names in the map's order.
  std::stable_sort(list.begin(), list.end(), [](const FoundGame& a, const FoundGame& b) {
    return QString::localeAwareCompare(a.name, b.name) < 0;
  });
  return list;
}

void GameBrowser::OnBrowserSignal(const QDBusMessage& message) {
  // Until the browser's path is known, signals are kept, up to kMaxEarlySignals. Any beyond that
  // are dropped.
  if (path_.isEmpty()) {
    if (early_.size() < kMaxEarlySignals) early_.append(message);
    return;
  }
  if (message.path() == path_) Handle(message);
}

void GameBrowser::Handle(const QDBusMessage& message) {
  const QVariantList arguments = message.arguments();
  if (message.member() == QLatin1String("Failure")) {
    const QString detail = arguments.isEmpty() ? QString() : CleanNetworkText(arguments.constFirst().toString(), 120);
    Fail(avahi::BrowseReason(avahi::Trouble::kError, detail));
    return;
  }
  // ItemNew and ItemRemove: interface, protocol, name, type, domain, flags.
  if (arguments.size() < 5) return;
  // The key is made of interface, protocol, name and domain. The type, argument 3, is not part of
  // it.
  const Key key{arguments.at(0).toInt(), arguments.at(1).toInt(), arguments.at(2).toString(),
                arguments.at(4).toString()};
  if (message.member() == QLatin1String("ItemNew")) {
    // A service already known, or one past kMaxServices, is ignored, so no second resolve is
    // started.
    if (services_.count(key) != 0 || services_.size() >= static_cast<std::size_t>(kMaxServices)) return;
    services_.emplace(key, Service{});
    Resolve(key);
  } else if (message.member() == QLatin1String("ItemRemove")) {
    const auto found = services_.find(key);
    if (found == services_.end()) return;
    // Listeners are told only when the removed service was resolved, since unresolved ones are
    // never shown.
    const bool shown = found->second.resolved;
    services_.erase(found);
    if (shown) Q_EMIT changed();
  }
}

void GameBrowser::Resolve(const Key& key) {
  const auto found = services_.find(key);
  if (found == services_.end()) return;
  Service& service = found->second;
  // Each attempt gets a fresh ticket. A reply or retry from an older attempt, or for a service
  // removed and seen again, no longer matches and is ignored.
  const quint64 ticket = ++ticket_;
  service.ticket = ticket;
  ++service.attempts;
  const auto& [interface, protocol, name, domain] = key;
  const QVariantList arguments{interface, protocol, name, QLatin1String(kGameServiceType), domain,
                               avahi::kAnyProtocol, 0u};
  avahi::CallAsync(
      this, avahi::Call(QLatin1String(avahi::kServerPath), avahi::kServerInterface, "ResolveService", arguments),
      avahi::kResolveTimeoutMs, [this, key, ticket](const QDBusMessage& reply) {
        const auto it = services_.find(key);
        if (it == services_.end() || it->second.ticket != ticket) return;
        Service& resolved = it->second;
        // interface, protocol, name, type, domain, host, aprotocol, address, port, txt, flags
        const QVariantList values = reply.arguments();
        // attempts was raised before the call, so attempts 1 and 2 are retried. After the third
        // failure the service stays unresolved and is never shown.
        if (reply.type() != QDBusMessage::ReplyMessage || values.size() < 10) {
          if (resolved.attempts < kMaxResolveAttempts) {
            QTimer::singleShot(kResolveRetryMs, this, [this, key, ticket] {
              const auto again = services_.find(key);
              if (again != services_.end() && again->second.ticket == ticket) Resolve(key);
            });
          }
          return;
        }
        resolved.host = CleanNetworkText(values.at(5).toString(), kMaxHostChars);
        // The address text is cut to 64 characters before it is parsed.
        QHostAddress address(values.at(7).toString().left(64));
        // A link-local IPv6 address can only be reached with its scope, so the interface index the
        // daemon gave is turned into the interface's name.
        if (address.protocol() == QAbstractSocket::IPv6Protocol && address.isLinkLocal()) {
          address.setScopeId(QNetworkInterface::interfaceNameFromIndex(values.at(0).toInt()));
        }
        resolved.address = address;
        resolved.port = static_cast<quint16>(values.at(8).toUInt());
        const GameTxt txt = ReadGameTxt(TxtOf(values.at(9)));
        resolved.board = txt.board;
        resolved.version = txt.version;
        resolved.resolved = true;
        Q_EMIT changed();
      });
}

void GameBrowser::OnDaemonGone() {
  if (!started_) return;
  // The path is cleared before Fail, so Stop sends no Free to a daemon that has gone.
  path_.clear();  // the daemon's objects went with it
  Fail(avahi::BrowseReason(avahi::Trouble::kNotRunning));
}

void GameBrowser::OnDaemonBack() {
  // A browser that was never started stays idle when the daemon appears.
  if (started_) Start();
}

bool GameBrowser::Stop() {
  // Raising the ticket voids any ServiceBrowserNew reply still on its way.
  ++start_ticket_;
  if (!path_.isEmpty()) {
    // Not waited for: the daemon also frees a browser when the program that made it leaves the bus.
    avahi::Bus().send(avahi::Call(path_, avahi::kServiceBrowserInterface, "Free"));
    path_.clear();
  }
  early_.clear();
  const bool had_games = std::any_of(services_.begin(), services_.end(),
                                     [](const auto& entry) { return entry.second.resolved; });
  // Clearing services_ also voids pending resolve replies and retries, since their lookup by key
  // now fails.
  services_.clear();
  // The caller learns whether games that were shown have disappeared, so it can decide whether to
  // emit changed.
  return had_games;
}

void GameBrowser::Fail(const QString& reason) {
  Stop();
  unavailable_ = true;
  reason_ = reason;
  Q_EMIT unavailable(reason);
  // changed is emitted even when the list was already empty, so views always refresh to show the
  // reason.
  Q_EMIT changed();
}

}  // namespace network
