// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the publisher and the browser share about the Avahi daemon's D-Bus interface
// (org.freedesktop.Avahi on the system bus): its names and numbers, an asynchronous call, and
// the words for why the daemon cannot be used.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>

namespace network::avahi {

inline constexpr char kService[] = "org.freedesktop.Avahi";
inline constexpr char kServerPath[] = "/";
inline constexpr char kServerInterface[] = "org.freedesktop.Avahi.Server";
inline constexpr char kEntryGroupInterface[] = "org.freedesktop.Avahi.EntryGroup";
inline constexpr char kServiceBrowserInterface[] = "org.freedesktop.Avahi.ServiceBrowser";

// AVAHI_IF_UNSPEC and AVAHI_PROTO_UNSPEC: every interface, every address family.
inline constexpr int kAnyInterface = -1;
inline constexpr int kAnyProtocol = -1;

// The daemon's states (AvahiServerState) and an entry group's (AvahiEntryGroupState).
inline constexpr int kServerRunning = 2;
inline constexpr int kGroupEstablished = 2;
inline constexpr int kGroupCollision = 3;
inline constexpr int kGroupFailure = 4;

// How long a call to the daemon may take before it counts as not answering. Resolving waits
// for other machines' answers, which the daemon itself gives up on after a few seconds.
inline constexpr int kCallTimeoutMs = 5000;
inline constexpr int kResolveTimeoutMs = 10000;

// The system bus, as the desktop's own programs reach the daemon (DBUS_SYSTEM_BUS_ADDRESS when
// set, the standard socket otherwise).
QDBusConnection Bus();

// A method call to the daemon's object at `path`.
QDBusMessage Call(const QString& path, const char* interface, const char* method, const QVariantList& arguments = {});

// Sends `message` without waiting and calls `done` with the reply (or the error) on the
// receiver's thread when it comes; nothing is called once `receiver` is gone.
void CallAsync(QObject* receiver, const QDBusMessage& message, int timeout_ms,
               std::function<void(const QDBusMessage& reply)> done);

// Whether an error reply says that no daemon is there to answer (no owner of the name, the
// name cannot be started, or no answer in time).
bool SaysNotRunning(const QDBusMessage& error);

// Why no games can be found, and why a hosted game cannot be announced, in the user's language.
enum class Trouble { kNoBus, kNotRunning, kError };
QString BrowseReason(Trouble trouble, const QString& detail = {});
QString PublishReason(Trouble trouble, const QString& detail = {});

// The trouble an error reply means, and its detail: the daemon's own error text, cleaned.
Trouble TroubleOf(const QDBusMessage& error);
QString DetailOf(const QDBusMessage& error);

}  // namespace network::avahi
