// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One connection to the other computer, either side: lines in, each checked against the limits
// (length, rate, once sealed its sequence and seal) and read as a message; lines out, sealed
// once the proofs are made and paced below the other side's flood limit; ALIVE while nothing
// else goes, and a peer heard nothing from for too long reported gone.
#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <deque>
#include <optional>
#include <string>

#include "network/deeds.h"
#include "network/limits.h"
#include "network/line_reader.h"
#include "network/message_reader.h"
#include "network/rate_window.h"

class QTcpSocket;

namespace network {

class PeerLink : public QObject {
  Q_OBJECT

 public:
  // Takes the socket, connected.
  PeerLink(QTcpSocket* socket, const Limits& limits, QObject* parent);

  // The peer's address as a person reads it (an IPv4 address without its IPv6 dress).
  QString Address() const { return address_; }
  bool IsSealed() const { return !key_.isEmpty(); }

  void Send(const Message& message);
  // From now on every line both ways is sealed under the key; `me` and `peer` name the senders.
  void Seal(const QByteArray& key, const QByteArray& me, const QByteArray& peer);
  // Sends what is waiting, then closes; nothing more is reported. The link deletes itself.
  void Close();

 signals:
  void received(const network::Message& message);
  // The peer did something that ends the connection; the link is closed.
  void misbehaved(network::Deed deed, const QString& detail);
  // The connection closed, failed, or went silent; the link is closed.
  void lost(bool silent);

 private:
  void ReadLines();
  // One line as it came; false once the link has closed.
  bool TakeLine(const std::string& line);
  // The message of a sealed line that is next in sequence and sealed by the peer; nothing if not.
  std::optional<std::string> Unseal(const std::string& line);
  void Misbehave(Deed deed, const QString& detail = {});
  void Lose(bool silent);
  void Flush();
  void Stop();

  QTcpSocket* socket_;
  Limits limits_;
  QString address_;
  LineReader reader_;
  RateWindow flood_;
  RateWindow pace_;
  std::deque<std::string> outbox_;
  QTimer paceTimer_;
  QTimer aliveTimer_;
  QTimer silenceTimer_;
  QByteArray key_, me_, peer_;
  std::uint64_t sentCount_ = 0;
  std::uint64_t receivedCount_ = 0;
  bool open_ = true;
};

}  // namespace network
