// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network/peer_link.h"

#include <QHostAddress>
#include <algorithm>
#include <QTcpSocket>

#include "network/proof.h"

namespace network {

namespace {

// The socket's own read buffer is capped at this many bytes, so it holds at most this much unread
// data between calls to ReadLines.
constexpr qint64 kReadBuffer = 16 * 1024;
// How long Close waits for the peer to end the connection before the socket is aborted.
constexpr std::chrono::milliseconds kCloseGrace{1000};

// The refused message's first word, which the reader fills only with printable ASCII, turned into
// a QString byte for byte.
QString Shown(const std::string& word) { return QString::fromLatin1(word.data(), qsizetype(word.size())); }

// An IPv4 address carried in IPv6 form converts to IPv4 and is shown in dotted form; any other
// address keeps its own text.
QString AddressText(const QHostAddress& address) {
  bool isV4 = false;
  const quint32 v4 = address.toIPv4Address(&isV4);
  return isV4 ? QHostAddress(v4).toString() : address.toString();
}

}  // namespace

// Incoming lines are limited to linesPerSecond each second and outgoing ones to half that, at
// least one: with 20, this side sends at most 10 lines a second and stays below a peer using the
// same limits.
PeerLink::PeerLink(QTcpSocket* socket, const Limits& limits, QObject* parent)
    : QObject(parent),
      socket_(socket),
      limits_(limits),
      address_(AddressText(socket->peerAddress())),
      flood_(limits.linesPerSecond, std::chrono::seconds(1)),
      pace_(std::max(1, limits.linesPerSecond / 2), std::chrono::seconds(1)) {
  // The link becomes the socket's parent, so the socket is deleted with it.
  socket_->setParent(this);
  socket_->setReadBufferSize(kReadBuffer);
  // Single-shot: Flush arms the pace timer each time it must wait, and every accepted line re-arms
  // the silence timer, so the silence timer fires only after silentGone with nothing heard.
  paceTimer_.setSingleShot(true);
  silenceTimer_.setSingleShot(true);
  connect(&paceTimer_, &QTimer::timeout, this, &PeerLink::Flush);
  // The alive timer repeats; it is started only by Seal and by each sealed Send, so ALIVE goes
  // only on a sealed link after aliveEvery with nothing sent.
  connect(&aliveTimer_, &QTimer::timeout, this, [this] {
    Message alive;
    alive.kind = Kind::Alive;
    Send(alive);
  });
  connect(&silenceTimer_, &QTimer::timeout, this, [this] { Lose(true); });
  connect(socket_, &QTcpSocket::readyRead, this, &PeerLink::ReadLines);
  // A socket that both errs and disconnects reports only once, since Lose returns once the link is
  // closed.
  connect(socket_, &QTcpSocket::disconnected, this, [this] { Lose(false); });
  connect(socket_, &QTcpSocket::errorOccurred, this, [this] { Lose(false); });
  // Started at once, so a peer that never sends a line is also reported gone.
  silenceTimer_.start(limits_.silentGone);
  // Bytes that came with the connection are read as soon as the owner has wired the signals.
  QMetaObject::invokeMethod(this, &PeerLink::ReadLines, Qt::QueuedConnection);
}

void PeerLink::Send(const Message& message) {
  if (!open_) return;
  std::string line = WriteMessage(message);
  if (IsSealed()) {
    // Pre-increment: the first sealed line in each direction is number 1, matching the receiver's
    // receivedCount_ + 1.
    const std::uint64_t sequence = ++sentCount_;
    // The seal covers this side's name, so a line sent back unchanged is checked under the other
    // name and fails.
    const std::string text = SealedText(me_.toStdString(), sequence, line);
    const QByteArray seal = network::Seal(key_, QByteArray::fromStdString(text));
    line = WriteSealed({sequence, seal.toStdString(), line});
    aliveTimer_.start(limits_.aliveEvery);
  }
  outbox_.push_back(line + "\n");
  Flush();
}

void PeerLink::Seal(const QByteArray& key, const QByteArray& me, const QByteArray& peer) {
  key_ = key;
  me_ = me;
  peer_ = peer;
  aliveTimer_.start(limits_.aliveEvery);
}

// Writes queued lines in order while the pace allows; otherwise it waits for the pace's wait time
// plus 1 ms, since duration_cast truncates and could otherwise wake just before a slot is free.
void PeerLink::Flush() {
  while (!outbox_.empty()) {
    const auto now = RateWindow::Clock::now();
    if (!pace_.Take(now)) {
      paceTimer_.start(std::chrono::duration_cast<std::chrono::milliseconds>(pace_.Wait(now)) + std::chrono::milliseconds(1));
      return;
    }
    socket_->write(outbox_.front().data(), qint64(outbox_.front().size()));
    outbox_.pop_front();
  }
}

void PeerLink::ReadLines() {
  while (open_ && socket_->bytesAvailable() > 0) {
    reader_.Feed(socket_->readAll().toStdString());
    std::string line;
    for (;;) {
      const LineReader::Status status = reader_.Next(line);
      if (status == LineReader::Status::NeedMore) break;
      // A line longer than the reader allows ends the link; reading stops here.
      if (status == LineReader::Status::TooLong) return Misbehave(Deed::TooLong);
      if (!TakeLine(line)) return;
    }
  }
}

bool PeerLink::TakeLine(const std::string& line) {
  // Every line counts against the flood limit, ALIVE included, before it is unsealed or read.
  if (!flood_.Take(RateWindow::Clock::now())) {
    Misbehave(Deed::Flood);
    return false;
  }
  silenceTimer_.start(limits_.silentGone);
  std::string body = line;
  if (IsSealed()) {
    auto opened = Unseal(line);
    if (!opened) {
      Misbehave(Deed::NotFromFriend);
      return false;
    }
    body = std::move(*opened);
  }
  const auto read = ReadMessage(body);
  if (const Refusal* refusal = std::get_if<Refusal>(&read)) {
    Misbehave(refusal->fault == Fault::NotText   ? Deed::NotText
              : refusal->fault == Fault::Unknown ? Deed::Unknown
                                                 : Deed::Malformed,
              Shown(refusal->word));
    return false;
  }
  const Message& message = std::get<Message>(read);
  if (message.kind != Kind::Alive) emit received(message);
  // A handler of received may have closed the link; false then stops the reading of the lines
  // still buffered.
  return open_;
}

std::optional<std::string> PeerLink::Unseal(const std::string& line) {
  const auto read = ReadSealed(line);
  const Sealed* sealed = std::get_if<Sealed>(&read);
  // Only the next number is taken, so a repeated, skipped or reordered line is refused.
  if (!sealed || sealed->sequence != receivedCount_ + 1) return std::nullopt;
  const std::string text = SealedText(peer_.toStdString(), sealed->sequence, sealed->body);
  if (!SameProof(network::Seal(key_, QByteArray::fromStdString(text)), QByteArray::fromStdString(sealed->seal)))
    return std::nullopt;
  // Advanced only after the seal matched, so a refused line leaves the count unchanged.
  ++receivedCount_;
  return sealed->body;
}

void PeerLink::Misbehave(Deed deed, const QString& detail) {
  if (!open_) return;
  // Closed before the signal, so a handler finds the link closed, and only the first misbehaviour
  // is reported.
  Close();
  emit misbehaved(deed, detail);
}

void PeerLink::Lose(bool silent) {
  if (!open_) return;
  // The socket is aborted, so unsent lines are dropped; the deletion is deferred, so handlers of
  // lost may still use the link.
  Stop();
  socket_->abort();
  deleteLater();
  emit lost(silent);
}

void PeerLink::Stop() {
  open_ = false;
  paceTimer_.stop();
  aliveTimer_.stop();
  silenceTimer_.stop();
  // Signals from the socket after this point no longer reach ReadLines or Lose.
  disconnect(socket_, nullptr, this, nullptr);
}

void PeerLink::Close() {
  if (!open_) return;
  Stop();
  // Queued lines go out at once, past the pace.
  for (const std::string& line : outbox_) socket_->write(line.data(), qint64(line.size()));
  outbox_.clear();
  // Handed to the system at once: the program may end before its event loop runs again.
  socket_->flush();
  connect(socket_, &QTcpSocket::disconnected, this, &QObject::deleteLater);
  socket_->disconnectFromHost();
  // disconnectFromHost may finish at once when nothing is left to write; then no disconnected
  // signal is waited for.
  if (socket_->state() == QAbstractSocket::UnconnectedState) {
    deleteLater();
    return;
  }
  // A peer that takes nothing more is not waited for long.
  QTimer::singleShot(kCloseGrace, this, [this] {
    socket_->abort();
    deleteLater();
  });
}

}  // namespace network
