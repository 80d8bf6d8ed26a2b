// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Games announced, found, resolved and withdrawn through a real Avahi daemon. Run only by
// avahi_in_namespace.sh, inside a network namespace of its own whose one interface is loopback,
// with a private system bus: main() refuses to run anywhere else, since announcing on the
// machine's own interfaces would send multicast out of it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QNetworkInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>
#include <functional>
#include <optional>

#include "network/discovery_browser.h"
#include "network/discovery_publisher.h"
#include "network/discovery_text.h"

namespace {

using network::FoundGame;

// Announcing, browsing and resolving took about five seconds on loopback: each wait is bounded
// well above that and the test script bounds the whole run.
constexpr int kWaitMs = 20000;

// Waits, handling events, until `done` holds or the time is up; whether it held.
bool WaitFor(const std::function<bool()>& done, int timeout_ms = kWaitMs) {
  const QDeadlineTimer deadline(timeout_ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QTest::qWait(50);
  }
  return true;
}

std::optional<FoundGame> Found(const network::GameBrowser& browser, const QString& name) {
  for (const FoundGame& game : browser.Games()) {
    if (game.name == name) return game;
  }
  return std::nullopt;
}

bool Publishes(network::GamePublisher& publisher) {
  QSignalSpy published(&publisher, &network::GamePublisher::published);
  return publisher.Published() || WaitFor([&] { return !published.isEmpty() || publisher.Unavailable(); });
}

TEST(AvahiInNamespace, PublishesBrowsesResolvesAndWithdraws) {
  network::GameBrowser browser;
  browser.Start();
  network::GamePublisher publisher;
  publisher.Publish(QStringLiteral("Alice's game"), 4711, 7, 7);
  ASSERT_TRUE(Publishes(publisher)) << "not announced in time";
  ASSERT_TRUE(publisher.Published()) << publisher.Reason().toStdString();
  EXPECT_EQ(publisher.PublishedName(), QStringLiteral("Alice's game"));

  ASSERT_TRUE(WaitFor([&] { return Found(browser, QStringLiteral("Alice's game")).has_value(); }))
      << "not found in time; browser: " << browser.Reason().toStdString();
  EXPECT_FALSE(browser.Unavailable());
  const FoundGame game = *Found(browser, QStringLiteral("Alice's game"));
  EXPECT_EQ(game.port, 4711);
  EXPECT_EQ(game.board, QStringLiteral("7x7"));
  EXPECT_EQ(game.version, QStringLiteral("1"));
  EXPECT_EQ(game.host, qEnvironmentVariable("KB_DISCOVERY_HOST"));
  EXPECT_TRUE(game.addresses.contains(QHostAddress(QHostAddress::LocalHost)))
      << "addresses: " << game.addresses.size();

  publisher.Withdraw();
  EXPECT_FALSE(publisher.Published());
  EXPECT_TRUE(WaitFor([&] { return !Found(browser, QStringLiteral("Alice's game")).has_value(); }))
      << "still listed after it was withdrawn";
}

TEST(AvahiInNamespace, TwoGamesOfOneNameBothShowAndGoWithTheirPublishers) {
  network::GameBrowser browser;
  browser.Start();
  network::GamePublisher first;
  first.Publish(QStringLiteral("Bob's game"), 5000, 9, 5);
  ASSERT_TRUE(Publishes(first));
  ASSERT_TRUE(first.Published()) << first.Reason().toStdString();
  QString second_name;
  {
    network::GamePublisher second;
    second.Publish(QStringLiteral("Bob's game"), 5001, 3, 3);
    ASSERT_TRUE(Publishes(second));
    ASSERT_TRUE(second.Published()) << second.Reason().toStdString();
    second_name = second.PublishedName();
    EXPECT_NE(second_name, first.PublishedName());
    EXPECT_TRUE(second_name.startsWith(QStringLiteral("Bob's game"))) << second_name.toStdString();

    ASSERT_TRUE(WaitFor([&] { return Found(browser, first.PublishedName()) && Found(browser, second_name); }));
    EXPECT_EQ(Found(browser, first.PublishedName())->port, 5000);
    EXPECT_EQ(Found(browser, first.PublishedName())->board, QStringLiteral("9x5"));
    EXPECT_EQ(Found(browser, second_name)->port, 5001);
    EXPECT_EQ(Found(browser, second_name)->board, QStringLiteral("3x3"));
  }
  // The second publisher is gone, and its game with it; the first stays.
  EXPECT_TRUE(WaitFor([&] { return !Found(browser, second_name).has_value(); }));
  EXPECT_TRUE(Found(browser, first.PublishedName()).has_value());
}

// A service of our type announced by somebody else, with whatever they like in it.
QString AnnounceRaw(const QString& name, quint16 port, const QList<QByteArray>& txt) {
  QDBusConnection bus = QDBusConnection::systemBus();
  const QDBusMessage made = bus.call(QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.Avahi"), QStringLiteral("/"), QStringLiteral("org.freedesktop.Avahi.Server"),
      QStringLiteral("EntryGroupNew")));
  if (made.type() != QDBusMessage::ReplyMessage) return made.errorMessage();
  const QString group = made.arguments().constFirst().value<QDBusObjectPath>().path();
  QDBusArgument records;
  records.beginArray(QMetaType::fromType<QByteArray>());
  for (const QByteArray& record : txt) records << record;
  records.endArray();
  QDBusMessage add = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Avahi"), group,
                                                    QStringLiteral("org.freedesktop.Avahi.EntryGroup"),
                                                    QStringLiteral("AddService"));
  add.setArguments({-1, -1, 0u, name, QLatin1String(network::kGameServiceType), QString(), QString(),
                    QVariant::fromValue(port), QVariant::fromValue(records)});
  const QDBusMessage added = bus.call(add);
  if (added.type() != QDBusMessage::ReplyMessage) return added.errorMessage();
  const QDBusMessage committed = bus.call(QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.Avahi"), group, QStringLiteral("org.freedesktop.Avahi.EntryGroup"),
      QStringLiteral("Commit")));
  return committed.type() == QDBusMessage::ReplyMessage ? QString() : committed.errorMessage();
}

TEST(AvahiInNamespace, WhatOthersAnnounceIsShownCleaned) {
  network::GameBrowser browser;
  browser.Start();
  const QString hostile = QStringLiteral("Mallory\u0007\u202E's\tgame");
  const QString error =
      AnnounceRaw(hostile, 6000, {"V=1\x1b[2J", "board=99x99x99", QByteArray(200, 'j') + "=x"});
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  const QString shown = QStringLiteral("Mallory's game");
  ASSERT_TRUE(WaitFor([&] { return Found(browser, shown).has_value(); }))
      << "listed: " << browser.Games().size();
  const FoundGame game = *Found(browser, shown);
  EXPECT_EQ(game.port, 6000);
  EXPECT_EQ(game.version, QStringLiteral("1[2J"));
  EXPECT_EQ(game.board, QString()) << "no board size";

  // More TXT items than are read: the reader stops early (and, under the sanitizers, must still
  // let go of the rest). The daemon does not keep the items' order, so which are read is not
  // looked at.
  QList<QByteArray> padded;
  for (int i = 0; i < 2 * network::kMaxTxtItems; ++i) padded.append("pad" + QByteArray::number(i) + "=1");
  const QString padded_error = AnnounceRaw(QStringLiteral("Padded game"), 6001, padded);
  ASSERT_TRUE(padded_error.isEmpty()) << padded_error.toStdString();
  ASSERT_TRUE(WaitFor([&] { return Found(browser, QStringLiteral("Padded game")).has_value(); }));
  EXPECT_EQ(Found(browser, QStringLiteral("Padded game"))->port, 6001);
}

// Last, since it stops the daemon the script started: the browser and the publisher say the
// daemon is gone, and both take up their work again when a new one comes.
TEST(AvahiInNamespace, BothComeBackWithTheDaemon) {
  const QString config = qEnvironmentVariable("KB_AVAHI_CONFIG");
  ASSERT_FALSE(config.isEmpty()) << "KB_AVAHI_CONFIG names the daemon's configuration";
  network::GameBrowser browser;
  browser.Start();
  network::GamePublisher publisher;
  publisher.Publish(QStringLiteral("Carol's game"), 7000, 5, 5);
  ASSERT_TRUE(Publishes(publisher));
  ASSERT_TRUE(publisher.Published()) << publisher.Reason().toStdString();
  ASSERT_TRUE(WaitFor([&] { return Found(browser, QStringLiteral("Carol's game")).has_value(); }));

  ASSERT_EQ(QProcess::execute(QStringLiteral("avahi-daemon"), {QStringLiteral("--kill")}), 0);
  ASSERT_TRUE(WaitFor([&] { return browser.Unavailable() && publisher.Unavailable(); }));
  EXPECT_TRUE(browser.Games().isEmpty());
  EXPECT_FALSE(publisher.Published());
  EXPECT_TRUE(browser.Reason().contains(QStringLiteral("is not running"))) << browser.Reason().toStdString();
  EXPECT_TRUE(publisher.Reason().contains(QStringLiteral("is not running"))) << publisher.Reason().toStdString();

  // A new daemon, ours, stopped when the test ends (the script stops it too, should we not).
  QProcess daemon;
  daemon.setProcessChannelMode(QProcess::ForwardedChannels);
  daemon.start(QStringLiteral("avahi-daemon"), {QStringLiteral("--no-drop-root"), QStringLiteral("--no-chroot"),
                                                QStringLiteral("--no-rlimits"), QStringLiteral("--no-proc-title"),
                                                QStringLiteral("-f"), config});
  ASSERT_TRUE(daemon.waitForStarted(kWaitMs));
  EXPECT_TRUE(WaitFor([&] { return publisher.Published(); })) << publisher.Reason().toStdString();
  EXPECT_TRUE(WaitFor([&] { return Found(browser, QStringLiteral("Carol's game")).has_value(); }))
      << browser.Reason().toStdString();
  EXPECT_FALSE(browser.Unavailable());
  if (const auto game = Found(browser, QStringLiteral("Carol's game"))) {
    EXPECT_EQ(game->port, 7000);
    EXPECT_EQ(game->board, QStringLiteral("5x5"));
  }
  daemon.terminate();
  EXPECT_TRUE(daemon.waitForFinished(kWaitMs));
}

}  // namespace

int main(int argc, char** argv) {
  const bool private_bus = !qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS");
  bool loopback_only = true;
  for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
    if (!interface.flags().testFlag(QNetworkInterface::IsLoopBack)) loopback_only = false;
  }
  if (!private_bus || !loopback_only) {
    std::fprintf(stderr,
                 "Refusing to run: this test announces games, and must run inside a network namespace "
                 "with loopback only and a private system bus (tests/network_discovery/avahi_in_namespace.sh).\n");
    return 2;
  }
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
