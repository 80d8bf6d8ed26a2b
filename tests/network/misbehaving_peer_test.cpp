// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A host on the loopback address against a peer scripted by hand over a raw socket. Each way of
// misbehaving ends that connection with a text that names what the peer did; the host goes on
// waiting and a real guest still gets in. Wrong codes past their limits make a new code, and
// a guest coming back must prove the last session's token.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <functional>
#include <iostream>

#include "network/network_game.h"
#include "network/proof.h"
#include "tests/network/network_test_support.h"

namespace network {
namespace {

using namespace network_test;

// A row of misbehaviour. When proven is set, the peer first proves the code and sends a NAME, so
// the misbehaviour happens inside a started game. act does the wrong thing, and said must appear
// in the host's connectionEnded text.
struct Misbehaviour {
  const char* what;
  bool proven;  // the peer gets in with the code and names itself first
  std::function<void(RawPeer&, Connection& host)> act;
  const char* said;  // in the host's connectionEnded
};

const Misbehaviour kMisbehaviours[] = {
    {"a wrong code", false, [](RawPeer& p, Connection&) { EXPECT_FALSE(p.Prove(QStringLiteral("AAAA-BBBB-CCCC"), 1000)); },
     "sent a wrong join code"},
    {"silence after connecting", false, [](RawPeer&, Connection&) {}, "did not prove the join code within 1.5 s"},
    {"a line too long", false, [](RawPeer& p, Connection&) { p.Write(QByteArray(600, 'A')); }, "longer than 512 bytes"},
    {"a malformed greeting answer", false, [](RawPeer& p, Connection&) { p.WriteLine("HELLO 1234"); },
     "malformed HELLO"},
    {"an unknown message", false, [](RawPeer& p, Connection&) { p.WriteLine("GET / HTTP/1.1"); },
     "does not know (GET)"},
    {"a move before proving", false, [](RawPeer& p, Connection&) { p.WriteLine("MOVE 1 b6"); },
     "MOVE message where it has no place"},
    {"bytes that are no text", false, [](RawPeer& p, Connection&) { p.Write("HELLO \xc3\x28\n"); },
     "not text"},
    {"a flood", true,
     [](RawPeer& p, Connection&) {
       // A hundred sealed ALIVE lines at once exceed the 40 lines a second that the host takes.
       for (int i = 0; i < 100; ++i) p.SendSealed("ALIVE");
     },
     "more than 40 lines in a second"},
    {"a bad seal", true, [](RawPeer& p, Connection&) { p.WriteLine("2 " + std::string(32, '0') + " ALIVE"); },
     "not from the friend"},
    {"a replayed line", true,
     [](RawPeer& p, Connection&) {
       // The second ALIVE is sealed under the number p.sent again, and the host must treat it as
       // not from the friend.
       p.SendSealed("ALIVE");
       p.SendSealed("ALIVE", p.sent);
     },
     "not from the friend"},
    {"a skipped line", true, [](RawPeer& p, Connection&) { p.SendSealed("ALIVE", p.sent + 2); }, "not from the friend"},
    {"a line without a seal", true, [](RawPeer& p, Connection&) { p.WriteLine("MOVE 1 b2"); }, "not from the friend"},
    {"a move out of turn", true, [](RawPeer& p, Connection&) { p.SendSealed("MOVE 1 b2"); }, "out of turn (1 b2)"},
    {"a move against the rules", true,
     [](RawPeer& p, Connection& host) {
       // The host plays move 1 first, and the peer waits until it has seen that MOVE line. Its
       // MOVE 2 is then in turn and correctly numbered, so only the rules can refuse it.
       host.Played(1, rules::Move::Clone(8));
       ASSERT_TRUE(p.LineWith("MOVE 1"));
       p.SendSealed("MOVE 2 d4");
     },
     "against the rules (2 d4)"},
    {"a move off the board", true, [](RawPeer& p, Connection&) { p.SendSealed("MOVE 1 s12"); }, "not on this board"},
    {"a move with the wrong number", true, [](RawPeer& p, Connection&) { p.SendSealed("MOVE 3 b2"); }, "wrong number"},
    {"an unknown sealed message", true, [](RawPeer& p, Connection&) { p.SendSealed("DANCE"); }, "does not know (DANCE)"},
    {"a malformed sealed message", true, [](RawPeer& p, Connection&) { p.SendSealed("MOVE x"); }, "malformed MOVE"},
    {"a take-back of moves not played", true, [](RawPeer& p, Connection&) { p.SendSealed("TAKEBACK 5"); },
     "moves that were not played"},
    {"an answer nobody asked for", true, [](RawPeer& p, Connection&) { p.SendSealed("TAKEBACK-YES"); },
     "question that was not asked"},
    {"a second greeting answer", true, [](RawPeer& p, Connection&) { p.SendSealed("NAME again"); },
     "NAME message where it has no place"},
};

// Each row gets a fresh host and a raw peer. A proven peer's NAME ends in U+202E, and the host
// must show the name without it. After the misbehaviour, the host must end that connection with a
// text naming what happened and the peer's address. It must close the socket and still let a real
// guest join the same game, without ever reporting failed.
TEST(MisbehavingPeer, EachMisbehaviourEndsItsConnectionAndARealGuestStillGetsIn) {
  NeedApplication();
  for (const Misbehaviour& m : kMisbehaviours) {
    SCOPED_TRACE(m.what);
    auto host = Connection::Host(HostOn());
    Watch hostWatch(*host);
    ASSERT_TRUE(hostWatch.WaitFor("listening"));
    RawPeer peer(host->Port());
    ASSERT_TRUE(peer.Connected());
    if (m.proven) {
      ASSERT_TRUE(peer.Prove(kCode, Fast().stretchRounds));
      peer.SendSealed("NAME Mallory\xe2\x80\xae");
      ASSERT_TRUE(hostWatch.WaitFor("started"));
      EXPECT_EQ(host->PeerName(), QStringLiteral("Mallory"));
    }
    m.act(peer, *host);
    ASSERT_TRUE(hostWatch.WaitFor("connectionEnded")) << hostWatch.events.join("; ").toStdString();
    const QString ended = hostWatch.Last("connectionEnded ");
    EXPECT_TRUE(ended.contains(QString::fromUtf8(m.said))) << ended.toStdString();
    EXPECT_TRUE(ended.contains(QStringLiteral("127.0.0.1"))) << ended.toStdString();
    EXPECT_TRUE(peer.WaitClosed());
    // Only a peer that got into the game leaves a peerGone behind; unproven peers end with
    // connectionEnded alone.
    if (m.proven) {
      EXPECT_TRUE(hostWatch.WaitFor("peerGone"));
    }
    EXPECT_FALSE(host->Connected());

    auto guest = Connection::Join(JoinTo(*host));
    Watch guestWatch(*guest);
    ASSERT_TRUE(guestWatch.WaitFor("started")) << guestWatch.events.join("; ").toStdString();
    EXPECT_EQ(guest->Game(), host->Game());
    EXPECT_EQ(hostWatch.Count("failed"), 0);
  }
}

// While a game is on, each raw connection gets the single line BUSY and is closed. The host
// reports connectionEnded with the reason. A real guest trying next fails with "already playing".
// The first guest still receives move 1 and is never reported gone.
TEST(MisbehavingPeer, ASecondGuestIsTurnedAwayAndTheFirstPlaysOn) {
  NeedApplication();
  auto host = Connection::Host(HostOn());
  Watch hostWatch(*host);
  ASSERT_TRUE(hostWatch.WaitFor("listening"));
  auto guest = Connection::Join(JoinTo(*host));
  Watch guestWatch(*guest);
  ASSERT_TRUE(hostWatch.WaitFor("started"));
  for (int i = 0; i < 2; ++i) {
    RawPeer second(host->Port());
    EXPECT_EQ(second.Line(), std::optional<std::string>("BUSY"));
    EXPECT_TRUE(second.WaitClosed());
  }
  ASSERT_TRUE(hostWatch.WaitFor("connectionEnded", 2));
  EXPECT_TRUE(hostWatch.Last("connectionEnded ").contains(QStringLiteral("tried to join while a game was on")));
  auto third = Connection::Join(JoinTo(*host));
  Watch thirdWatch(*third);
  ASSERT_TRUE(thirdWatch.WaitFor("failed"));
  EXPECT_TRUE(thirdWatch.Last("failed ").contains(QStringLiteral("already playing")));
  host->Played(1, rules::Move::Clone(8));
  ASSERT_TRUE(guestWatch.WaitFor("moveReceived 1"));
  EXPECT_TRUE(guest->Connected());
  EXPECT_EQ(hostWatch.Count("peerGone"), 0);
}

// With 20 s to prove, no silent peer times out during the test, so every connectionEnded here
// comes from making room. Reading one line from each silent peer confirms the host greeted it
// before the next connects.
TEST(MisbehavingPeer, ConnectionsStillProvingNeverKeepTheGuestOut) {
  NeedApplication();
  Limits patient = Fast();
  patient.proveWithin = std::chrono::seconds(20);
  auto host = Connection::Host(HostOn(patient));
  Watch hostWatch(*host);
  ASSERT_TRUE(hostWatch.WaitFor("listening"));
  std::vector<std::unique_ptr<RawPeer>> silent;
  for (int i = 0; i < 6; ++i) {
    silent.push_back(std::make_unique<RawPeer>(host->Port()));
    ASSERT_TRUE(silent.back()->Line());  // greeted
  }
  auto guest = Connection::Join(JoinTo(*host));
  Watch guestWatch(*guest);
  ASSERT_TRUE(guestWatch.WaitFor("started")) << hostWatch.events.join("; ").toStdString();
  // Six silent and the guest, four at a time: three made way.
  EXPECT_EQ(hostWatch.Count("connectionEnded"), 3);
  EXPECT_TRUE(hostWatch.Last("connectionEnded ").contains(QStringLiteral("still proving")));
}

TEST(MisbehavingPeer, WrongCodesPastTheirLimitsMakeANewCode) {
  NeedApplication();
  // Connects from the given local address, which is in the loopback range, proves a wrong code and
  // expects the host to close the socket.
  const auto wrongFrom = [](Connection& host, const char* address) {
    RawPeer peer(host.Port(), QHostAddress(QString::fromLatin1(address)));
    ASSERT_TRUE(peer.Connected()) << address;
    EXPECT_FALSE(peer.Prove(QStringLiteral("AAAA-BBBB-CCCC"), Fast().stretchRounds));
    EXPECT_TRUE(peer.WaitClosed());
  };
  {
    // The third wrong code from one address makes the host choose a new code and report listening
    // a second time. The old code is then refused, and a guest with host->Code() gets in.
    SCOPED_TRACE("three from one address");
    auto host = Connection::Host(HostOn());
    Watch watch(*host);
    ASSERT_TRUE(watch.WaitFor("listening"));
    for (int i = 0; i < 2; ++i) wrongFrom(*host, "127.0.0.1");
    EXPECT_EQ(host->Code(), kCode);
    wrongFrom(*host, "127.0.0.1");
    ASSERT_TRUE(watch.WaitFor("listening", 2));
    EXPECT_NE(host->Code(), kCode);
    auto late = Connection::Join(JoinTo(*host, kCode));
    Watch lateWatch(*late);
    ASSERT_TRUE(lateWatch.WaitFor("failed"));
    EXPECT_TRUE(lateWatch.Last("failed ").contains(QStringLiteral("refused the join code")));
    auto guest = Connection::Join(JoinTo(*host, host->Code()));
    Watch guestWatch(*guest);
    EXPECT_TRUE(guestWatch.WaitFor("started"));
  }
  {
    // Five addresses once each, then the first four again: nine wrong codes, with no address past
    // two. The code stays the same and listening is reported once. The tenth wrong code overall,
    // from the fifth address, makes a new code.
    SCOPED_TRACE("ten in all, two from each of five addresses");
    auto host = Connection::Host(HostOn());
    Watch watch(*host);
    ASSERT_TRUE(watch.WaitFor("listening"));
    const char* addresses[] = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6"};
    for (const char* address : addresses) wrongFrom(*host, address);
    for (int i = 0; i < 4; ++i) wrongFrom(*host, addresses[i]);
    EXPECT_EQ(host->Code(), kCode);
    EXPECT_EQ(watch.Count("listening"), 1);
    wrongFrom(*host, addresses[4]);
    ASSERT_TRUE(watch.WaitFor("listening", 2));
    EXPECT_NE(host->Code(), kCode);
  }
}

// A raw peer proves the code, names itself and gets its token, then is destroyed, which makes
// peerGone. A second peer proves with that token alone, with no code and no rounds, and is sent
// the GAME line. Afterwards both that same token and a random one are refused, and each attempt
// ends a connection.
TEST(MisbehavingPeer, AGuestComingBackProvesTheLastSessionsTokenOnce) {
  NeedApplication();
  auto host = Connection::Host(HostOn());
  Watch watch(*host);
  ASSERT_TRUE(watch.WaitFor("listening"));
  QByteArray first;
  {
    RawPeer peer(host->Port());
    ASSERT_TRUE(peer.Prove(kCode, Fast().stretchRounds));
    peer.SendSealed("NAME Jan");
    ASSERT_TRUE(watch.WaitFor("started"));
    first = peer.token;
  }
  ASSERT_TRUE(watch.WaitFor("peerGone"));
  {
    RawPeer back(host->Port());
    ASSERT_TRUE(back.Prove({}, 0, first));
    EXPECT_TRUE(back.LineWith("GAME 7x7"));
    back.SendSealed("NAME Jan");
    ASSERT_TRUE(watch.WaitFor("started", 2));
  }
  ASSERT_TRUE(watch.WaitFor("peerGone", 2));
  // Each session has a token of its own: the first one is spent.
  for (const QByteArray& token : {first, RandomHex(32)}) {
    RawPeer again(host->Port());
    EXPECT_FALSE(again.Prove({}, 0, token));
    EXPECT_TRUE(again.WaitClosed());
  }
  ASSERT_TRUE(watch.WaitFor("connectionEnded", 2));
  EXPECT_TRUE(watch.Last("connectionEnded ").contains(QStringLiteral("could not prove it was the friend coming back")));
}

// Uses the default Limits. The printed time for stretching the code with the real round count is
// only for the reader. After a peer proves, names itself and stays silent, the host must report it
// gone within 10000 ms, with 6 s named in the reason.
TEST(MisbehavingPeer, WithTheRealTimesASilentGuestIsReportedWithinTenSeconds) {
  NeedApplication();
  HostSettings settings = HostOn(Limits());
  QElapsedTimer stretching;
  stretching.start();
  StretchCode(kCode, RandomHex(16), Limits().stretchRounds);
  std::cout << "stretching the code with " << Limits().stretchRounds << " rounds took " << stretching.elapsed()
            << " ms here\n";
  auto host = Connection::Host(settings);
  Watch watch(*host);
  ASSERT_TRUE(watch.WaitFor("listening"));
  RawPeer peer(host->Port());
  ASSERT_TRUE(peer.Prove(kCode, Limits().stretchRounds));
  peer.SendSealed("NAME Jan");
  ASSERT_TRUE(watch.WaitFor("started"));
  ASSERT_TRUE(watch.WaitFor("peerGone", 1, 10000));
  EXPECT_TRUE(watch.Last("peerGone ").contains(QStringLiteral("not been heard from for 6 s")));
}

}  // namespace
}  // namespace network
