// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network/discovery_avahi.h"

#include <QCoreApplication>
#include <QDBusPendingCallWatcher>

#include "network/discovery_text.h"

namespace network::avahi {

// The system bus, not the session bus, is where the daemon is reached.
QDBusConnection Bus() { return QDBusConnection::systemBus(); }

// Every call is addressed to the daemon's service name. Only the path, interface and method vary.
QDBusMessage Call(const QString& path, const char* interface, const char* method, const QVariantList& arguments) {
  QDBusMessage message = QDBusMessage::createMethodCall(QLatin1String(kService), path, QLatin1String(interface),
                                                        QLatin1String(method));
  message.setArguments(arguments);
  return message;
}

void CallAsync(QObject* receiver, const QDBusMessage& message, int timeout_ms,
               std::function<void(const QDBusMessage& reply)> done) {
  // The watcher is a child of `receiver`, so it is deleted along with it. Because the connection's
  // context is also `receiver`, the lambda cannot run after the receiver is gone.
  auto* watcher = new QDBusPendingCallWatcher(Bus().asyncCall(message, timeout_ms), receiver);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, receiver,
                   [watcher, done = std::move(done)]() {
                     // deleteLater only deletes once control returns to the event loop, so the
                     // watcher's reply can still be read in the next line.
                     watcher->deleteLater();
                     done(watcher->reply());
                   });
}

bool SaysNotRunning(const QDBusMessage& error) {
  const QString name = error.errorName();
  // These error names count as "no daemon": nobody owns the name, it cannot be started, or no
  // answer came in time. Any other error is a refusal from a running daemon.
  return name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
         name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
         name == QLatin1String("org.freedesktop.DBus.Error.Spawn.ServiceNotFound") ||
         name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
         name == QLatin1String("org.freedesktop.DBus.Error.Timeout") ||
         name == QLatin1String("org.freedesktop.DBus.Error.Disconnected") ||
         name == QLatin1String("org.freedesktop.DBus.Error.NoServer");
}

Trouble TroubleOf(const QDBusMessage& error) {
  // A bus that is not connected is checked first, and it decides the trouble whatever the error
  // says.
  if (!Bus().isConnected()) return Trouble::kNoBus;
  return SaysNotRunning(error) ? Trouble::kNotRunning : Trouble::kError;
}

QString DetailOf(const QDBusMessage& error) {
  // Falls back to the error's name when it carries no message, and cuts the text to 120
  // characters.
  const QString text = error.errorMessage().isEmpty() ? error.errorName() : error.errorMessage();
  return CleanNetworkText(text, 120);
}

// kError leaves the switch and falls through to the last text, which is the only one that shows
// `detail`.
QString BrowseReason(Trouble trouble, const QString& detail) {
  switch (trouble) {
    case Trouble::kNoBus:
      return QCoreApplication::translate(
          "network",
          "No games can be found here: there is no system message bus (D-Bus) to reach the desktop's service "
          "discovery (Avahi). Type the address instead.");
    case Trouble::kNotRunning:
      return QCoreApplication::translate(
          "network",
          "No games can be found here: the desktop's service discovery (Avahi) is not running. Type the address "
          "instead.");
    case Trouble::kError:
      break;
  }
  return QCoreApplication::translate(
             "network",
             "No games can be found here: the desktop's service discovery (Avahi) refused to look for them (%1). "
             "Type the address instead.")
      .arg(detail);
}

// Mirrors BrowseReason, worded for a game being announced rather than searched for.
QString PublishReason(Trouble trouble, const QString& detail) {
  switch (trouble) {
    case Trouble::kNoBus:
      return QCoreApplication::translate(
          "network",
          "This game is not announced on the local network: there is no system message bus (D-Bus) to reach the "
          "desktop's service discovery (Avahi). Your friend can type the address instead.");
    case Trouble::kNotRunning:
      return QCoreApplication::translate(
          "network",
          "This game is not announced on the local network: the desktop's service discovery (Avahi) is not "
          "running. Your friend can type the address instead.");
    case Trouble::kError:
      break;
  }
  return QCoreApplication::translate(
             "network",
             "This game is not announced on the local network: the desktop's service discovery (Avahi) refused "
             "it (%1). Your friend can type the address instead.")
      .arg(detail);
}

}  // namespace network::avahi
