// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The join code a host shows and a friend types, and the addresses a friend reaches it at.
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>

namespace network {

// A new join code: 60 random bits from the system's generator as 12 symbols of Crockford's
// base 32 in groups of four, "K7QP-2MXW-9D3F".
QString MakeCode();
// A code as a person types it, read back grouped: any case, spaces or dashes anywhere, O read
// as 0, I and L as 1. Nothing if it is not 12 such symbols.
std::optional<QString> NormalCode(const QString& typed);
// Why a typed code is refused, for the user.
QString NotACodeText();
// "ADDRESS:PORT", "host.name:PORT" or "[IPv6]:PORT": the host (without brackets) and the port.
std::optional<std::pair<QString, quint16>> ParseAddress(const QString& text);
// Of this machine's addresses, those a friend may join a host listening on `listenOn` at: of its
// family, not link-local, loopback only when there is nothing else; the address itself when it
// is not a wildcard.
QList<QHostAddress> AddressesToShow(const QList<QHostAddress>& machine, const QHostAddress& listenOn);

}  // namespace network
