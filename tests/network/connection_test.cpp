// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A host and a real guest on the loopback address: they agree on the game, play moves both
// ways, take moves back by agreement, leave, and come back after a drop or a restart with the
// host's record standing.
#include <gtest/gtest.h>

#include <QTcpServer>

#include "network/network_game.h"
#include "rules/notation.h"
#include "tests/network/network_test_support.h"

namespace network {
namespace {

using namespace network_test;

// Reads move notation such as "b6" or "a1c3" against the board shape of the connection's starting
// position.
rules::Move Named(const Connection& c, const char* text) { return *rules::MoveNamed(text, c.Game().start.Shape()); }

// Every test here starts with a host already listening on loopback, with a Watch recording its
// events as text such as "started" or "moveReceived 1". Join adds a guest and its own Watch.
// WaitFor(name, n) waits until the event has been seen n times, and Last(prefix) gives the newest
// one.
class NetworkGame : public ::testing::Test {
 protected:
  void SetUp() override {
    // NeedApplication runs before any Connection is made.
    NeedApplication();
    host = Connection::Host(HostOn());
    hostWatch = std::make_unique<Watch>(*host);
    ASSERT_TRUE(hostWatch->WaitFor("listening"));
  }
  // A guest joins; both say the game has begun.
  void Join(JoinSettings settings) {
    guest = Connection::Join(settings);
    guestWatch = std::make_unique<Watch>(*guest);
    // The host's "started" count is taken first, because on a rejoin the host has already started
    // once. The wait must be for one more than before.
    const int before = hostWatch->Count("started");
    ASSERT_TRUE(guestWatch->WaitFor("started")) << guestWatch->events.join("; ").toStdString();
    ASSERT_TRUE(hostWatch->WaitFor("started", before + 1));
  }
  void ExpectSameGame() {
    EXPECT_EQ(guest->Game(), host->Game());
    EXPECT_TRUE(host->Connected());
    EXPECT_TRUE(guest->Connected());
  }
  // findChildren finds the single socket the guest owns. abort drops it with no LEAVE, so both
  // sides see a lost connection rather than a departure.
  void DropGuestsSocket() {
    const auto sockets = guest->findChildren<QTcpSocket*>();
    ASSERT_EQ(sockets.size(), 1);
    sockets.front()->abort();
  }

  std::unique_ptr<Connection> host, guest;
  std::unique_ptr<Watch> hostWatch, guestWatch;
};

TEST_F(NetworkGame, JoinPlayTakeBackAndLeave) {
  Join(JoinTo(*host));
  // The names and colours come from the settings built by JoinTo and HostOn: the host plays blue
  // and the guest plays green.
  EXPECT_EQ(host->PeerName(), QStringLiteral("Jan"));
  EXPECT_EQ(guest->PeerName(), QStringLiteral("Hana"));
  EXPECT_EQ(host->MyColour(), rules::kBlue);
  EXPECT_EQ(guest->MyColour(), rules::kGreen);
  ExpectSameGame();

  // Moves are numbered from 1 and alternate, with the host's blue first. Each side waits until the
  // other reports receiving that number.
  host->Played(1, Named(*host, "b6"));
  ASSERT_TRUE(guestWatch->WaitFor("moveReceived 1"));
  guest->Played(2, Named(*guest, "a1c3"));
  ASSERT_TRUE(hostWatch->WaitFor("moveReceived 2"));
  host->Played(3, Named(*host, "f2"));
  ASSERT_TRUE(guestWatch->WaitFor("moveReceived 3"));
  ExpectSameGame();
  ASSERT_EQ(host->Game().moves.size(), 3u);

  // Asked and granted: both go back.
  guest->AskTakeBack(1);
  ASSERT_TRUE(hostWatch->WaitFor("takeBackAsked 1"));
  host->AnswerTakeBack(true);
  ASSERT_TRUE(guestWatch->WaitFor("takeBackAnswered yes"));
  EXPECT_EQ(host->Game().moves.size(), 1u);
  ExpectSameGame();
  // Asked and refused: nothing changes.
  guest->Played(2, Named(*guest, "b2"));
  // Move number 2 has now arrived at the host twice, so its second arrival is the one waited for.
  ASSERT_TRUE(hostWatch->WaitFor("moveReceived 2", 2));
  host->AskTakeBack(0);
  ASSERT_TRUE(guestWatch->WaitFor("takeBackAsked 0"));
  guest->AnswerTakeBack(false);
  ASSERT_TRUE(hostWatch->WaitFor("takeBackAnswered no"));
  EXPECT_EQ(host->Game().moves.size(), 2u);
  ExpectSameGame();

  // The guest leaves; the host waits, and a guest gets in again.
  guest->Leave();
  ASSERT_TRUE(hostWatch->WaitFor("peerGone"));
  EXPECT_TRUE(hostWatch->Last("peerGone ").contains(QStringLiteral("left")));
  EXPECT_FALSE(host->Connected());
  Join(JoinTo(*host));
  ExpectSameGame();

  // The host leaves and stops listening.
  const quint16 port = host->Port();
  host->Leave();
  ASSERT_TRUE(guestWatch->WaitFor("peerGone"));
  EXPECT_TRUE(guestWatch->Last("peerGone ").contains(QStringLiteral("host left")));
  RawPeer late(port);
  EXPECT_FALSE(late.Connected());
  EXPECT_EQ(guestWatch->Count("failed"), 0);
}

// After a dropped socket, both sides start again without being told to, so "started" reaches 2.
// The first drop comes with no moves in between, so no gameReplaced is reported. On the second
// drop the guest plays move 2 alone while the host plays moves 2 and 3. On reconnecting, the guest
// takes the host's three moves and reports one gameReplaced.
TEST_F(NetworkGame, AGuestWhoseConnectionDroppedComesBackToTheHostsRecord) {
  Join(JoinTo(*host));
  host->Played(1, Named(*host, "b6"));
  ASSERT_TRUE(guestWatch->WaitFor("moveReceived 1"));

  // Nothing played meanwhile: the same game goes on.
  DropGuestsSocket();
  ASSERT_TRUE(guestWatch->WaitFor("peerGone"));
  ASSERT_TRUE(hostWatch->WaitFor("peerGone"));
  ASSERT_TRUE(guestWatch->WaitFor("started", 2));
  ASSERT_TRUE(hostWatch->WaitFor("started", 2));
  EXPECT_EQ(guestWatch->Count("gameReplaced"), 0);
  ExpectSameGame();

  // The guest plays on alone, the host plays on for both: the host's record stands.
  DropGuestsSocket();
  guest->Played(2, Named(*guest, "a2"));
  host->Played(2, Named(*host, "b2"));
  host->Played(3, Named(*host, "f2"));
  // This second peerGone is the host noticing the second drop, while both sides' moves are still
  // pending.
  ASSERT_TRUE(hostWatch->WaitFor("peerGone", 2));
  ASSERT_TRUE(guestWatch->WaitFor("started", 3));
  ASSERT_TRUE(hostWatch->WaitFor("started", 3));
  EXPECT_EQ(guestWatch->Count("gameReplaced"), 1);
  ExpectSameGame();
  EXPECT_EQ(guest->Game().moves.size(), 3u);
  EXPECT_EQ(guestWatch->Count("failed"), 0);
}

// The guest is destroyed and made anew, each time holding a different game. Each time it must end
// with the host's two moves. gameReplaced is reported only when the game it held differed from the
// host's.
TEST_F(NetworkGame, AGuestStartedAgainGetsTheHostsGameAndIsToldWhenItsOwnDiffered) {
  Join(JoinTo(*host));
  host->Played(1, Named(*host, "b6"));
  ASSERT_TRUE(guestWatch->WaitFor("moveReceived 1"));
  guest->Played(2, Named(*guest, "b2"));
  ASSERT_TRUE(hostWatch->WaitFor("moveReceived 2"));
  const SharedGame kept = guest->Game();

  struct Case {
    const char* what;
    SharedGame held;
    bool replaced;
  } cases[] = {
      {"the same game", kept, false},
      {"a move short", SharedGame{kept.start, kept.startRound, {kept.moves.front()}}, true},
      {"another board", SharedGame{rules::Position::Start(5, 5), 1, {}}, true},
  };
  for (const Case& c : cases) {
    // The Watch was built on a reference to the guest, so it is destroyed before the guest.
    guestWatch.reset();
    guest.reset();
    // The host's peerGone count is taken before waiting, so each round waits for its own
    // departure.
    const int gone = hostWatch->Count("peerGone");
    ASSERT_TRUE(hostWatch->WaitFor("peerGone", gone + 1)) << c.what;
    JoinSettings again = JoinTo(*host);
    again.held = c.held;
    Join(again);
    EXPECT_EQ(guestWatch->Count("gameReplaced"), c.replaced ? 1 : 0) << c.what;
    ExpectSameGame();
    EXPECT_EQ(guest->Game(), kept) << c.what;
  }
}

// The host is rebuilt with short times: ALIVE every 200 ms, and gone after 1000 ms of silence. The
// guest is given the same limits, so both keep each other alive.
TEST_F(NetworkGame, AQuietGameStaysConnectedWhileBothSidesAreAlive) {
  using namespace std::chrono_literals;
  Limits quick = Fast();
  quick.aliveEvery = 200ms;
  quick.silentGone = 1000ms;
  host = Connection::Host(HostOn(quick));
  hostWatch = std::make_unique<Watch>(*host);
  ASSERT_TRUE(hostWatch->WaitFor("listening"));
  JoinSettings settings = JoinTo(*host);
  settings.limits = quick;
  Join(settings);
  // Three times the silence that would end it: nothing but ALIVE goes either way.
  EXPECT_FALSE(WaitUntil([&] { return hostWatch->Count("peerGone") + guestWatch->Count("peerGone") > 0; }, 3000));
  ExpectSameGame();
}

// A host scripted by hand, to test what the guest refuses.
class ScriptedHost {
 public:
  // Listens on the loopback address at a port the system chooses, so several scripted hosts never
  // collide.
  ScriptedHost() { server_.listen(QHostAddress::LocalHost); }
  quint16 Port() const { return server_.serverPort(); }
  // Waits for the guest, sends the lines and reads what comes back.
  bool Greet(const QByteArray& lines) {
    // The accepted socket is taken into socket_, which owns it from then on. Write and Read need
    // Greet to have succeeded first.
    if (!WaitUntil([this] { return server_.hasPendingConnections(); })) return false;
    socket_.reset(server_.nextPendingConnection());
    socket_->write(lines);
    return true;
  }
  void Write(const QByteArray& lines) { socket_->write(lines); }
  // Polls lines into last_ until one begins with start. last_ is kept between calls, so a line
  // read earlier that already matches ends the wait at once.
  bool Read(const QByteArray& start) {
    return WaitUntil([&] {
      if (socket_->canReadLine()) last_ = socket_->readLine();
      return last_.startsWith(start);
    });
  }

 private:
  QTcpServer server_;
  std::unique_ptr<QTcpSocket> socket_;
  QByteArray last_;
};

// Codes are checked by the real host; versions and proofs by a ScriptedHost. closedPort comes from
// a server that listened and was then destroyed, so nothing listens there when the guest tries it.
TEST(NetworkGuest, SaysWhyItCannotJoin) {
  NeedApplication();
  auto host = Connection::Host(HostOn());
  Watch hostWatch(*host);
  ASSERT_TRUE(hostWatch.WaitFor("listening"));
  quint16 closedPort = 0;
  {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    closedPort = probe.serverPort();
  }
  const QByteArray hex32(32, 'a');
  struct Case {
    const char* what;
    QString code;
    quint16 port;                 // 0: the scripted host's
    QByteArray greeting;          // what the scripted host says first
    QByteArray answer;            // and after the guest's HELLO
    const char* said;             // in the guest's failure
  } cases[] = {
      {"a wrong code", QStringLiteral("AAAA-BBBB-CCCC"), host->Port(), {}, {}, "refused the join code"},
      {"no code", QStringLiteral("AAAA-BBBB"), host->Port(), {}, {}, "not a join code"},
      {"nobody there", kCode, closedPort, {}, {}, "Could not reach"},
      {"another version", kCode, 0, "KALMEX-BUBBLES 2 and more\n", {}, "version 2"},
      {"a host without the code", kCode, 0, "KALMEX-BUBBLES 1 " + hex32 + " " + hex32 + "\n",
       "WELCOME " + hex32 + hex32 + "\n", "did not prove"},
      {"a host that speaks no protocol", kCode, 0, "SSH-2.0-OpenSSH\n", {}, "does not know"},
  };
  for (const Case& c : cases) {
    ScriptedHost scripted;
    JoinSettings settings = JoinTo(*host, c.code);
    // A port of 0 in a row means the scripted host's port. The rows about codes use the real
    // host's.
    settings.port = c.port ? c.port : scripted.Port();
    auto guest = Connection::Join(settings);
    Watch watch(*guest);
    // Rows with no greeting never touch the scripted host: the guest fails against the real host
    // or the closed port.
    if (!c.greeting.isEmpty()) {
      ASSERT_TRUE(scripted.Greet(c.greeting)) << c.what;
    }
    // This is the "host without the code" row. After the guest's HELLO, the scripted host answers
    // WELCOME with a value made of plain 'a's, and the guest must say the host did not prove the
    // code.
    if (!c.answer.isEmpty()) {
      ASSERT_TRUE(scripted.Read("HELLO ")) << c.what;
      scripted.Write(c.answer);
    }
    ASSERT_TRUE(watch.WaitFor("failed")) << c.what << ": " << watch.events.join("; ").toStdString();
    EXPECT_TRUE(watch.Last("failed ").contains(QString::fromUtf8(c.said))) << c.what << ": " << watch.Last("failed ").toStdString();
    EXPECT_FALSE(guest->Connected());
  }
}

// Each setting is HostOn with one thing spoiled. One has its port already held by another
// QTcpServer, one has text that is no join code, and one has a game whose move list holds a move
// the rules refuse. The host must report failed with the matching text and never report listening.
TEST(NetworkHost, SaysWhyItCannotHost) {
  NeedApplication();
  QTcpServer taken;
  ASSERT_TRUE(taken.listen(QHostAddress::LocalHost));
  HostSettings busyPort = HostOn();
  busyPort.port = taken.serverPort();
  HostSettings badCode = HostOn();
  badCode.code = QStringLiteral("not a code");
  HostSettings illegal = HostOn();
  illegal.game.moves.push_back(rules::Move::Clone(24));
  struct Case {
    const char* what;
    HostSettings settings;
    const char* said;
  } cases[] = {
      {"a port in use", busyPort, "Cannot wait"},
      {"no code", badCode, "not a join code"},
      {"an illegal game", illegal, "not a legal game"},
  };
  for (const Case& c : cases) {
    auto host = Connection::Host(c.settings);
    Watch watch(*host);
    ASSERT_TRUE(watch.WaitFor("failed")) << c.what;
    EXPECT_TRUE(watch.Last("failed ").contains(QString::fromUtf8(c.said))) << c.what;
    EXPECT_EQ(watch.Count("listening"), 0) << c.what;
  }
}

}  // namespace
}  // namespace network
