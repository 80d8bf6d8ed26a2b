// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network/join_code.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QRandomGenerator>

namespace network {

namespace {

// Thirty-two symbols, so a 5-bit value from 0 to 31 picks one.
constexpr char kSymbols[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kCodeSymbols = 12;
constexpr int kGroup = 4;

// A dash goes before every fourth symbol after the first: "ABCDEFGHJKMN" gives "ABCD-EFGH-JKMN".
QString Grouped(const QString& symbols) {
  QString grouped;
  for (int i = 0; i < symbols.size(); ++i) {
    if (i > 0 && i % kGroup == 0) grouped += QLatin1Char('-');
    grouped += symbols[i];
  }
  return grouped;
}

// A host name as DNS has them: labels of letters, digits and hyphens, not beginning or ending
// with a hyphen, at most 63 characters each and 253 in all.
bool IsHostName(const QString& name) {
  if (name.isEmpty() || name.size() > 253) return false;
  for (const QString& label : name.split(QLatin1Char('.'))) {
    if (label.isEmpty() || label.size() > 63 || label.startsWith(QLatin1Char('-')) || label.endsWith(QLatin1Char('-')))
      return false;
    for (const QChar c : label)
      if (c.unicode() > 127 || !(c.isLetterOrNumber() || c == QLatin1Char('-'))) return false;
  }
  return true;
}

std::optional<quint16> PortOf(const QString& text) {
  // A leading zero is refused, so "080" is not read as 80. Five digits can still exceed the range:
  // "65536" passes here and is refused below.
  if (text.isEmpty() || text.size() > 5 || text.startsWith(QLatin1Char('0'))) return std::nullopt;
  for (const QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  const int port = text.toInt();
  if (port < 1 || port > 65535) return std::nullopt;
  return quint16(port);
}

}  // namespace

QString MakeCode() {
  // Twelve 5-bit fields come from the low 60 bits of one 64-bit draw; the top 4 bits go unused.
  const quint64 bits = QRandomGenerator::system()->generate64();
  QString symbols;
  for (int i = 0; i < kCodeSymbols; ++i) symbols += QLatin1Char(kSymbols[(bits >> (5 * i)) & 31]);
  return Grouped(symbols);
}

std::optional<QString> NormalCode(const QString& typed) {
  QString symbols;
  for (QChar c : typed) {
    // Example: "k7qp 2mxw-9d3f" reads back as "K7QP-2MXW-9D3F".
    if (c == QLatin1Char(' ') || c == QLatin1Char('-')) continue;
    c = c.toUpper();
    if (c == QLatin1Char('O')) c = QLatin1Char('0');
    if (c == QLatin1Char('I') || c == QLatin1Char('L')) c = QLatin1Char('1');
    // Refuses at the first symbol outside the set or at a thirteenth symbol.
    if (!QLatin1String(kSymbols).contains(c) || symbols.size() == kCodeSymbols)
      return std::nullopt;
    symbols += c;
  }
  if (symbols.size() != kCodeSymbols) return std::nullopt;
  return Grouped(symbols);
}

QString NotACodeText() {
  return QCoreApplication::translate("network",
                                     "That is not a join code: a code is 12 letters and digits, such as K7QP-2MXW-9D3F.");
}

std::optional<std::pair<QString, quint16>> ParseAddress(const QString& text) {
  const QString t = text.trimmed();
  // Splitting at the last colon lets "[::1]:4000" split before the port.
  const qsizetype colon = t.lastIndexOf(QLatin1Char(':'));
  if (colon < 0) return std::nullopt;
  const auto port = PortOf(t.mid(colon + 1));
  QString host = t.left(colon);
  if (!port) return std::nullopt;
  if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']'))) {
    host = host.mid(1, host.size() - 2);
    const QHostAddress address(host);
    if (address.protocol() != QAbstractSocket::IPv6Protocol) return std::nullopt;
    return std::pair{host, *port};
  }
  // An IPv6 address without brackets has colons and is refused. An IPv4 literal passes as a host
  // name, since it is labels of digits.
  if (host.contains(QLatin1Char(':')) || !IsHostName(host)) return std::nullopt;
  return std::pair{host, *port};
}

QList<QHostAddress> AddressesToShow(const QList<QHostAddress>& machine, const QHostAddress& listenOn) {
  const bool wildcard = listenOn == QHostAddress::Any || listenOn == QHostAddress::AnyIPv4 || listenOn == QHostAddress::AnyIPv6;
  if (!wildcard) return {listenOn};
  QList<QHostAddress> shown, loopback;
  for (const QHostAddress& a : machine) {
    // For Any both families pass; otherwise only the listening address's protocol does.
    const bool family = listenOn == QHostAddress::Any || a.protocol() == listenOn.protocol();
    if (!family || a.isLinkLocal()) continue;
    (a.isLoopback() ? loopback : shown).append(a);
  }
  return shown.isEmpty() ? loopback : shown;
}

}  // namespace network
