// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the network tests share: an application object, short times, a record of a connection's
// signals to wait on, and a peer scripted over a raw socket. Every wait is bounded and polls.
#include <QByteArray>
#include <QHostAddress>
#include <QStringList>
#include <QTcpSocket>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "network/line_reader.h"
#include "network/network_game.h"

namespace network_test {

inline constexpr int kWaitMs = 10000;
inline const QString kCode = QStringLiteral("K7QP-2MXW-9D3F");

void NeedApplication();
// Short times, so that a test waits seconds at most; few rounds of stretching.
network::Limits Fast();
network::HostSettings HostOn(const network::Limits& limits = Fast());
network::JoinSettings JoinTo(const network::Connection& host, const QString& code = kCode);
// Waits, handling events, until the condition holds or kWaitMs pass; whether it held.
bool WaitUntil(const std::function<bool()>& condition, int ms = kWaitMs);

// Every signal of a connection as a line of text: "started", "moveReceived 3",
// "peerGone Your friend left the game.", ...
class Watch {
 public:
  explicit Watch(network::Connection& connection);
  int Count(const QString& prefix) const;
  // Waits until `count` events begin with the prefix.
  bool WaitFor(const QString& prefix, int count = 1, int ms = kWaitMs) const;
  // The last event that begins with the prefix, without it.
  QString Last(const QString& prefix) const;
  QStringList events;
};

// A peer that speaks the protocol by hand, to misbehave as a test asks.
class RawPeer {
 public:
  explicit RawPeer(quint16 port, const QHostAddress& from = QHostAddress::LocalHost);
  bool Connected() const { return connected_; }
  void Write(const QByteArray& bytes);
  void WriteLine(const std::string& line) { Write(QByteArray::fromStdString(line + "\n")); }
  // The next line from the host, waiting for it.
  std::optional<std::string> Line();
  // The next line whose message (after the seal, if any) begins with the word.
  std::optional<std::string> LineWith(const std::string& word);
  // Reads the greeting and proves the code (HELLO), or the token (RESUME) when one is given,
  // checks the WELCOME; then the lines both ways are sealed.
  bool Prove(const QString& code, int rounds, const QByteArray& token = {});
  // A sealed line with the next number, or the number given.
  void SendSealed(const std::string& body);
  void SendSealed(const std::string& body, std::uint64_t sequence);
  bool WaitClosed();
  QByteArray token;  // the resume token of the session proven
  std::uint64_t sent = 0;

 private:
  QTcpSocket socket_;
  network::LineReader reader_;
  std::deque<std::string> lines_;
  QByteArray session_;
  bool connected_ = false;
};

}  // namespace network_test
