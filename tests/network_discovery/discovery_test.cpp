// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Games on the local network without the daemon: what comes from the network is cleaned and
// read as DNS-SD says, what we announce is what a browser reads back, and where no daemon (or
// no system bus) can be reached the browser and the publisher say why, at once.
// This program never reaches the machine's own system bus: main() points it at a socket that
// does not exist, or at the private bus without the daemon that private_bus.sh starts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "network/discovery_browser.h"
#include "network/discovery_publisher.h"
#include "network/discovery_text.h"

namespace {

using network::CleanNetworkText;
using ::testing::HasSubstr;

// Set by main(): whether a bus without the daemon is there, or no bus at all.
bool g_private_bus = false;

// Far above the few milliseconds a refusal takes: a wait this long means something hangs.
constexpr int kWaitMs = 10000;

struct CleanCase {
  const char* what;
  QString text;
  int max_chars;
  QString expected;
};

TEST(NetworkText, IsCleanedAndCutShort) {
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
  const CleanCase cases[] = {
      {"plain", QStringLiteral("Alice's game"), 63, QStringLiteral("Alice's game")},
      {"bell and escape dropped", QStringLiteral("Ali\u0007ce\u001b[2J"), 63, QStringLiteral("Alice[2J")},
      {"tab and line breaks part words", QStringLiteral("Alice\tand\nBob\u2028game"), 63,
       QStringLiteral("Alice and Bob game")},
      {"right-to-left override dropped", QStringLiteral("\u202Eemag s'ecilA"), 63, QStringLiteral("emag s'ecilA")},
      {"zero-width space dropped", QStringLiteral("Ali\u200Bce"), 63, QStringLiteral("Alice")},
      {"white space collapsed and trimmed", QStringLiteral("  spaced \u00A0  out  "), 63,
       QStringLiteral("spaced out")},
      {"cut to the limit", QString(100, QLatin1Char('x')), 63, QString(63, QLatin1Char('x'))},
      {"limit counts characters, not units", QStringLiteral("a") + smile.repeated(70), 10,
       QStringLiteral("a") + smile.repeated(9)},
      {"lone surrogate replaced", QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"), 63,
       QStringLiteral("a") + QChar(QChar::ReplacementCharacter) + QStringLiteral("b")},
      {"nothing but controls", QStringLiteral("\u0001\u0002\u007f"), 63, QString()},
      {"space at the cut trimmed", QStringLiteral("abc def"), 4, QStringLiteral("abc")},
  };
  for (const CleanCase& c : cases) {
    const QString cleaned = CleanNetworkText(c.text, c.max_chars);
    EXPECT_EQ(cleaned, c.expected) << c.what;
    EXPECT_TRUE(cleaned.isValidUtf16()) << c.what;
  }
}

TEST(NetworkText, AnnouncedNameFitsADnsLabel) {
  const QString e_acute(1, QChar(0xE9));                       // two bytes of UTF-8
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");  // four bytes
  const CleanCase cases[] = {
      {"plain", QStringLiteral("Alice's game"), 0, QStringLiteral("Alice's game")},
      {"two-byte characters cut whole", e_acute.repeated(40), 0, e_acute.repeated(31)},
      {"four-byte characters cut whole", smile.repeated(20), 0, smile.repeated(15)},
      {"controls only", QStringLiteral("\u0001\u0002"), 0, QString()},
  };
  for (const CleanCase& c : cases) {
    const QString name = network::AnnounceableName(c.text);
    EXPECT_EQ(name, c.expected) << c.what;
    EXPECT_LE(name.toUtf8().size(), 63) << c.what;
  }
}

struct TxtCase {
  const char* what;
  QList<QByteArray> records;
  QString version;
  QString board;
};

TEST(GameTxt, IsReadAsDnsSdSays) {
  QList<QByteArray> many(network::kMaxTxtItems, QByteArray("x=1"));
  many.append("board=7x7");
  const TxtCase cases[] = {
      {"ours", {"v=1", "board=7x7"}, "1", "7x7"},
      {"keys without regard to case", {"BOARD=9x5", "V=1"}, "1", "9x5"},
      {"the first of a key counts", {"board=7x7", "board=9x9", "v=1", "v=2"}, "1", "7x7"},
      {"no values", {"v", "board", "=7x7"}, "", ""},
      {"empty value", {"v=", "board="}, "", ""},
      {"leading zero", {"board=07x7"}, "", ""},
      {"three numbers", {"board=7x7x7"}, "", ""},
      {"three digits", {"board=100x3"}, "", ""},
      {"markup", {"board=<b>7x7</b>"}, "", ""},
      {"format character around a size", {"board=\xE2\x80\xAE" "7x7"}, "", "7x7"},
      {"escape sequence in a value", {"v=1\x1b[31m"}, "1[31m", ""},
      {"value cut short", {"v=" + QByteArray(40, '2')}, QString(network::kMaxTxtValueChars, QLatin1Char('2')), ""},
      {"an item too long for TXT is skipped", {"v=" + QByteArray(300, '1'), "board=7x7", "v=1"}, "1", "7x7"},
      {"items past the limit are not read", many, "", ""},
      {"invalid UTF-8", {"v=\xff\xfe" "1"}, QString(2, QChar::ReplacementCharacter) + "1", ""},
  };
  for (const TxtCase& c : cases) {
    const network::GameTxt txt = network::ReadGameTxt(c.records);
    EXPECT_EQ(txt.version, c.version) << c.what;
    EXPECT_EQ(txt.board, c.board) << c.what;
  }
}

TEST(GameTxt, WhatWeAnnounceIsReadBack) {
  EXPECT_EQ(network::GameTxtRecords(7, 7), (QList<QByteArray>{"v=1", "board=7x7"}));
  for (const auto& [columns, rows] : {std::pair{3, 3}, {19, 12}, {12, 5}}) {
    const network::GameTxt txt = network::ReadGameTxt(network::GameTxtRecords(columns, rows));
    EXPECT_EQ(txt.version, QLatin1String(network::kDiscoveryVersion));
    EXPECT_EQ(txt.board, QStringLiteral("%1x%2").arg(columns).arg(rows));
  }
}

// The words that say what is missing: the bus, or the daemon on it.
QString MissingPart() {
  return g_private_bus ? QStringLiteral("the desktop's service discovery (Avahi) is not running")
                       : QStringLiteral("there is no system message bus (D-Bus)");
}

TEST(Unavailable, BrowserSaysWhyTheListIsEmpty) {
  network::GameBrowser browser;
  QSignalSpy unavailable(&browser, &network::GameBrowser::unavailable);
  // Asked twice: the second start must not leave anything of the first behind.
  for (int start = 0; start < 2; ++start) {
    unavailable.clear();
    browser.Start();
    ASSERT_TRUE(!unavailable.isEmpty() || unavailable.wait(kWaitMs)) << "start " << start;
    ASSERT_EQ(unavailable.size(), 1);
    const QString reason = unavailable.first().first().toString();
    EXPECT_EQ(reason, browser.Reason());
    EXPECT_TRUE(browser.Unavailable());
    EXPECT_TRUE(browser.Games().isEmpty());
    EXPECT_THAT(reason.toStdString(), HasSubstr(MissingPart().toStdString()));
    EXPECT_THAT(reason.toStdString(), HasSubstr("Type the address instead."));
  }
  if (g_private_bus) {
    EXPECT_EQ(browser.Reason(), QStringLiteral("No games can be found here: the desktop's service discovery (Avahi) "
                                               "is not running. Type the address instead."));
  }
}

TEST(Unavailable, PublisherSaysTheGameIsNotAnnounced) {
  network::GamePublisher publisher;
  QSignalSpy unavailable(&publisher, &network::GamePublisher::unavailable);
  QSignalSpy published(&publisher, &network::GamePublisher::published);
  publisher.Publish(QStringLiteral("Alice's game"), 4711, 7, 7);
  ASSERT_TRUE(!unavailable.isEmpty() || unavailable.wait(kWaitMs));
  const QString reason = unavailable.first().first().toString();
  EXPECT_EQ(reason, publisher.Reason());
  EXPECT_TRUE(publisher.Unavailable());
  EXPECT_FALSE(publisher.Published());
  EXPECT_TRUE(publisher.PublishedName().isEmpty());
  EXPECT_THAT(reason.toStdString(), HasSubstr("not announced on the local network"));
  EXPECT_THAT(reason.toStdString(), HasSubstr(MissingPart().toStdString()));
  // Withdrawing what never got out is quiet, and leaves nothing to report.
  publisher.Withdraw();
  EXPECT_FALSE(publisher.Unavailable());
  EXPECT_TRUE(publisher.Reason().isEmpty());
  QCoreApplication::processEvents();
  EXPECT_TRUE(published.isEmpty());
  EXPECT_EQ(unavailable.size(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  // Never the machine's own system bus: asking it for the daemon could start one on the
  // machine's interfaces. Either the private bus we were given or nothing.
  QTemporaryDir nowhere;
  const QByteArray private_bus = qgetenv("KB_DISCOVERY_PRIVATE_BUS");
  g_private_bus = !private_bus.isEmpty();
  qputenv("DBUS_SYSTEM_BUS_ADDRESS",
          g_private_bus ? private_bus : "unix:path=" + nowhere.filePath(QStringLiteral("no-bus-here")).toLocal8Bit());
  ::testing::InitGoogleMock(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
