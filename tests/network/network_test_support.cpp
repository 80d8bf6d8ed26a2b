// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/network/network_test_support.h"

#include <QCoreApplication>
#include <QTest>

#include "network/message_reader.h"
#include "network/proof.h"

namespace network_test {

// Function-local statics build the QCoreApplication once, on the first call, and keep it until the
// program exits; later calls do nothing. argc and argv are static because QCoreApplication keeps
// references to them, which must stay valid for its whole life.
void NeedApplication() {
  static int argc = 1;
  static char name[] = "network_tests";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
}

// Starts from the defaults of Limits and overrides only the times and the stretch rounds; any
// other field keeps its default.
network::Limits Fast() {
  using namespace std::chrono_literals;
  network::Limits limits;
  limits.aliveEvery = 300ms;
  limits.silentGone = 3000ms;
  limits.proveWithin = 1500ms;
  limits.connectWithin = 3000ms;
  limits.retryEvery = 200ms;
  limits.resumeFor = 15000ms;
  limits.stretchRounds = 1000;
  return limits;
}

// Listens on loopback only, which is where JoinTo points, with kCode as its code, so a JoinTo with
// the default code matches it.
network::HostSettings HostOn(const network::Limits& limits) {
  network::HostSettings settings;
  settings.code = kCode;
  settings.name = QStringLiteral("Hana");
  settings.listenOn = QHostAddress::LocalHost;
  settings.limits = limits;
  return settings;
}

// The port is read from the host once, here, so the host must already be listening. The guest
// always gets Fast(), whatever limits the host was given.
network::JoinSettings JoinTo(const network::Connection& host, const QString& code) {
  network::JoinSettings settings;
  settings.host = QStringLiteral("127.0.0.1");
  settings.port = host.Port();
  settings.code = code;
  settings.name = QStringLiteral("Jan");
  settings.limits = Fast();
  return settings;
}

// QTest::qWaitFor handles events between checks, so signals and socket reads are delivered while
// the test waits.
bool WaitUntil(const std::function<bool()>& condition, int ms) { return QTest::qWaitFor(condition, ms); }

// Each handler captures this through note, and the connections have no context object, so they
// last as long as the Connection and the Watch must outlive it.
Watch::Watch(network::Connection& c) {
  using network::Connection;
  const auto note = [this](const QString& event) { events.append(event); };
  QObject::connect(&c, &Connection::listening, [note] { note(QStringLiteral("listening")); });
  QObject::connect(&c, &Connection::started, [note] { note(QStringLiteral("started")); });
  QObject::connect(&c, &Connection::gameReplaced, [note](const QString& why) { note(QStringLiteral("gameReplaced ") + why); });
  // The move itself is dropped; only its number is recorded.
  QObject::connect(&c, &Connection::moveReceived, [note](int n, rules::Move) { note(QStringLiteral("moveReceived %1").arg(n)); });
  QObject::connect(&c, &Connection::takeBackAsked, [note](int n) { note(QStringLiteral("takeBackAsked %1").arg(n)); });
  QObject::connect(&c, &Connection::takeBackAnswered,
                   [note](bool yes) { note(QStringLiteral("takeBackAnswered ") + (yes ? "yes" : "no")); });
  QObject::connect(&c, &Connection::peerGone, [note](const QString& why) { note(QStringLiteral("peerGone ") + why); });
  QObject::connect(&c, &Connection::connectionEnded,
                   [note](const QString& what) { note(QStringLiteral("connectionEnded ") + what); });
  QObject::connect(&c, &Connection::failed, [note](const QString& why) { note(QStringLiteral("failed ") + why); });
}

// Each match adds the bool as 0 or 1: events "started", "moveReceived 1", "moveReceived 2" with
// the prefix "moveReceived" give 2.
int Watch::Count(const QString& prefix) const {
  int n = 0;
  for (const QString& e : events) n += e.startsWith(prefix);
  return n;
}

// The count covers every event since the Watch was built, not only those after this call.
bool Watch::WaitFor(const QString& prefix, int count, int ms) const {
  return WaitUntil([&] { return Count(prefix) >= count; }, ms);
}

// Scans newest first. The prefix "peerGone " on "peerGone Your friend left the game." gives "Your
// friend left the game."; with no match the result is an empty QString.
QString Watch::Last(const QString& prefix) const {
  for (auto it = events.crbegin(); it != events.crend(); ++it)
    if (it->startsWith(prefix)) return it->mid(prefix.size());
  return {};
}

// Binding first makes the connection come from the given local address. The wait ends once the
// socket has either connected or dropped back to unconnected, and connected_ records which, once.
RawPeer::RawPeer(quint16 port, const QHostAddress& from) {
  if (from != QHostAddress::LocalHost) socket_.bind(from);
  socket_.connectToHost(QHostAddress::LocalHost, port);
  WaitUntil([this] {
    return socket_.state() == QAbstractSocket::ConnectedState || socket_.state() == QAbstractSocket::UnconnectedState;
  });
  connected_ = socket_.state() == QAbstractSocket::ConnectedState;
}

// The flush pushes the bytes out now instead of waiting for the event loop.
void RawPeer::Write(const QByteArray& bytes) {
  socket_.write(bytes);
  socket_.flush();
}

// Each poll drains what has arrived into reader_ and moves every complete line into lines_, so
// lines after the first are kept for later calls. Without a line before kWaitMs the result is
// nullopt.
std::optional<std::string> RawPeer::Line() {
  const bool got = WaitUntil([this] {
    reader_.Feed(socket_.readAll().toStdString());
    std::string line;
    while (reader_.Next(line) == network::LineReader::Status::Line) lines_.push_back(line);
    return !lines_.empty();
  });
  if (!got) return std::nullopt;
  std::string line = lines_.front();
  lines_.pop_front();
  return line;
}

// Reads at most 100 lines, skipping those that don't start with the word. A sealed line is matched
// and returned by its body, any other by the whole line; rfind at 0 is a starts-with test.
std::optional<std::string> RawPeer::LineWith(const std::string& word) {
  for (int i = 0; i < 100; ++i) {
    const auto line = Line();
    if (!line) return std::nullopt;
    const auto sealed = network::ReadSealed(*line);
    const std::string body = std::holds_alternative<network::Sealed>(sealed) ? std::get<network::Sealed>(sealed).body : *line;
    if (body.rfind(word, 0) == 0) return body;
  }
  return std::nullopt;
}

// The key is stretched from the code with the greeting's salt and the given rounds, or is the
// resume token itself. Fails on no greeting, an unreadable one, or a WELCOME that isn't exactly
// the host proof made from the same key; only on success are the session key and the new token
// kept.
bool RawPeer::Prove(const QString& code, int rounds, const QByteArray& resumeToken) {
  const auto greeting = Line();
  if (!greeting) return false;
  const auto read = network::ReadMessage(*greeting);
  if (!std::holds_alternative<network::Message>(read)) return false;
  const network::Message& g = std::get<network::Message>(read);
  const QByteArray key = resumeToken.isEmpty() ? network::StretchCode(code, QByteArray::fromStdString(g.salt), rounds) : resumeToken;
  const QByteArray nonce = network::RandomHex(16);
  const network::Proofs proofs = network::MakeProofs(key, QByteArray::fromStdString(g.nonce), nonce);
  WriteLine((resumeToken.isEmpty() ? "HELLO " : "RESUME ") + nonce.toStdString() + " " + proofs.guest.toStdString());
  const auto welcome = Line();
  if (!welcome || *welcome != "WELCOME " + proofs.host.toStdString()) return false;
  session_ = proofs.session;
  token = proofs.resume;
  return true;
}

// Numbers follow the last one sent: the first call sends 1, and after SendSealed(body, 5) the next
// sends 6.
void RawPeer::SendSealed(const std::string& body) { SendSealed(body, sent + 1); }

// sent is updated even for a number out of order, so later calls continue from it. The seal uses
// the session key, so Prove must have succeeded first.
void RawPeer::SendSealed(const std::string& body, std::uint64_t sequence) {
  sent = sequence;
  const QByteArray seal = network::Seal(session_, QByteArray::fromStdString(network::SealedText("guest", sequence, body)));
  WriteLine(network::WriteSealed({sequence, seal.toStdString(), body}));
}

// Pending data is read and thrown away on each poll; true once the host has closed the socket.
bool RawPeer::WaitClosed() {
  return WaitUntil([this] {
    socket_.readAll();
    return socket_.state() == QAbstractSocket::UnconnectedState;
  });
}

}  // namespace network_test
