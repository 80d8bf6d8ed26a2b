// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a person types (join codes, addresses), what a peer's name becomes on the screen, and
// the proofs both sides make from the code.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "network/join_code.h"
#include "network/plain_text.h"
#include "network/proof.h"

namespace network {
namespace {

// Fifty fresh codes are drawn. Each must match three dash-joined groups of four symbols from an
// alphabet without I, L, O or U. Each must come back unchanged from NormalCode. A QSet drops
// repeats, so any two equal codes among the fifty leave the set smaller than 50.
TEST(JoinCode, NewCodesAreTwelveSymbolsInGroupsThatReadBackAsThemselvesAndDiffer) {
  const QRegularExpression shape(QStringLiteral("^[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}$"));
  QSet<QString> seen;
  for (int i = 0; i < 50; ++i) {
    const QString code = MakeCode();
    EXPECT_TRUE(shape.match(code).hasMatch()) << code.toStdString();
    EXPECT_EQ(NormalCode(code), code);
    seen.insert(code);
  }
  EXPECT_EQ(seen.size(), 50);
}

TEST(JoinCode, ReadsACodeAsAPersonTypesIt) {
  struct Case {
    const char* typed;
    std::optional<QString> code;
  } cases[] = {
      {"K7QP-2MXW-9D3F", QStringLiteral("K7QP-2MXW-9D3F")},
      {" k7qp 2mxw 9d3f ", QStringLiteral("K7QP-2MXW-9D3F")},
      {"K7QP2MXW9D3F", QStringLiteral("K7QP-2MXW-9D3F")},
      {"k7-qp-2m-xw-9d-3f", QStringLiteral("K7QP-2MXW-9D3F")},
      {"oOiI-lL00-1111", QStringLiteral("0011-1100-1111")},
      {"K7QP-2MXW-9D3", std::nullopt},     // eleven symbols
      {"K7QP-2MXW-9D3FF", std::nullopt},   // thirteen
      {"K7QP-2MXW-9D3U", std::nullopt},    // U is no symbol of the code
      {"K7QP_2MXW_9D3F", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalCode(QString::fromUtf8(c.typed)), c.code) << c.typed;
  // A NUL after eleven symbols must be refused, neither skipped nor taken as a twelfth symbol.
  EXPECT_EQ(NormalCode(QStringLiteral("K7QP-2MXW-9D3") + QChar(0)), std::nullopt);
  // A non-ASCII letter in the twelfth place is refused, even one that looks like a letter of the
  // code.
  EXPECT_EQ(NormalCode(QStringLiteral("K7QP-2MXW-9D3Ž")), std::nullopt);
}

// Addresses here are only read, never connected to; those of other machines are from the
// ranges kept for documentation (192.0.2.0/24, 2001:db8::/32), which reach no one.
TEST(JoinAddress, ReadsAnAddressWithItsPort) {
  using Parsed = std::optional<std::pair<QString, quint16>>;
  // Each row is the text and either the host with its port or nullopt. The rows show that IPv6
  // needs brackets, which are stripped from the result, and that an IPv4 address inside brackets
  // is refused. The port must be 1 to 65535, written without a leading zero or sign. The host must
  // not be empty, start with a dash, hold a space or a non-ASCII letter, or have an empty part
  // between dots.
  struct Case {
    const char* text;
    Parsed parsed;
  } cases[] = {
      {"192.0.2.20:5000", std::pair{QStringLiteral("192.0.2.20"), quint16(5000)}},
      {" kitchen-pc.local:65535 ", std::pair{QStringLiteral("kitchen-pc.local"), quint16(65535)}},
      {"[::1]:1", std::pair{QStringLiteral("::1"), quint16(1)}},
      {"[fe80::1:2]:4000", std::pair{QStringLiteral("fe80::1:2"), quint16(4000)}},
      {"::1:4000", std::nullopt},          // an IPv6 address needs its brackets
      {"[192.0.2.1]:4000", std::nullopt},
      {"host:0", std::nullopt},
      {"host:65536", std::nullopt},
      {"host:080", std::nullopt},
      {"host:+80", std::nullopt},
      {"host", std::nullopt},
      {":4000", std::nullopt},
      {"-host:4000", std::nullopt},
      {"ho st:4000", std::nullopt},
      {"hóst:4000", std::nullopt},
      {"a..b:4000", std::nullopt},
  };
  // The row with spaces around it shows that outer whitespace is trimmed before reading.
  for (const Case& c : cases) EXPECT_EQ(ParseAddress(QString::fromUtf8(c.text)), c.parsed) << c.text;
}

// AddressesToShow picks, from a machine's addresses, those worth telling a friend for a given
// listening address. Listening on Any gives both families, without loopback or link-local. AnyIPv4
// and AnyIPv6 give one family each. A machine with only loopback and link-local shows its
// loopbacks. A specific listening address is shown alone.
TEST(JoinAddress, AHostShowsTheAddressesAFriendCanUse) {
  const QHostAddress v4(QStringLiteral("192.0.2.20")), v6(QStringLiteral("2001:db8::7")),
      linkLocal(QStringLiteral("fe80::1")), loop4(QHostAddress::LocalHost), loop6(QHostAddress::LocalHostIPv6);
  // QList equality depends on order. Every expected list keeps the order of this machine list, so
  // v4 must come before v6.
  const QList<QHostAddress> machine{loop4, v4, loop6, linkLocal, v6};
  struct Case {
    const char* what;
    QList<QHostAddress> machine;
    QHostAddress listenOn;
    QList<QHostAddress> shown;
  } cases[] = {
      {"any: both families, no loopback", machine, QHostAddress(QHostAddress::Any), {v4, v6}},
      {"IPv4 only", machine, QHostAddress(QHostAddress::AnyIPv4), {v4}},
      {"IPv6 only", machine, QHostAddress(QHostAddress::AnyIPv6), {v6}},
      {"only loopback on the machine", {loop4, loop6, linkLocal}, QHostAddress(QHostAddress::Any), {loop4, loop6}},
      {"one address", machine, loop4, {loop4}},
  };
  for (const Case& c : cases) EXPECT_EQ(AddressesToShow(c.machine, c.listenOn), c.shown) << c.what;
}

// Each row is a peer's text, the limit passed to PlainText and the result. Spaces at both ends go,
// and so do controls and format characters such as tab, U+0085, U+2028 and U+202E. The text is
// then cut to the limit. The emoji row shows a surrogate pair counted as one and never split: "ab
// " plus one emoji is 4 at a limit of 4. "ab cd" at 3 comes out as "ab", with no trailing space.
TEST(PlainText, APeersTextLosesControlAndFormatCharactersAndIsCut) {
  struct Case {
    QString text;
    int most;
    QString plain;
  } cases[] = {
      {QStringLiteral("  Jana  "), 40, QStringLiteral("Jana")},
      {QStringLiteral("Ja\u202Ena\u0085\u2028"), 40, QStringLiteral("Jana")},
      {QStringLiteral("Jana\tNovak"), 40, QStringLiteral("JanaNovak")},
      {QStringLiteral("ŽluťoučkýKůň"), 5, QStringLiteral("Žluťo")},
      {QStringLiteral("ab \U0001F600\U0001F600"), 4, QStringLiteral("ab \U0001F600")},
      {QStringLiteral("ab cd"), 3, QStringLiteral("ab")},
  };
  for (const Case& c : cases) EXPECT_EQ(PlainText(c.text, c.most), c.plain) << c.text.toStdString();
}

TEST(Proofs, EachSideProvesItsOwnAndBothDependOnTheKeyAndBothNonces) {
  // StretchCode takes the code, a random salt and a round count, and yields a 32-byte key. A
  // thousand rounds keeps the stretching short here.
  const QByteArray key = StretchCode(QStringLiteral("K7QP-2MXW-9D3F"), RandomHex(16), 1000);
  EXPECT_EQ(key.size(), 32);
  // The dashes a person sees are not part of the code.
  const QByteArray salt = RandomHex(16);
  // Only the twelve symbols count, so the key with dashes equals the key without them under the
  // same salt. Changing one symbol changes the key.
  EXPECT_EQ(StretchCode(QStringLiteral("K7QP-2MXW-9D3F"), salt, 1000), StretchCode(QStringLiteral("K7QP2MXW9D3F"), salt, 1000));
  EXPECT_NE(StretchCode(QStringLiteral("K7QP-2MXW-9D3F"), salt, 1000), StretchCode(QStringLiteral("K7QP-2MXW-9D3G"), salt, 1000));
  // MakeProofs takes the key and two random values. The guest and host proofs must differ from
  // each other, and so must session and resume.
  const QByteArray hn = RandomHex(16), gn = RandomHex(16);
  const Proofs p = MakeProofs(key, hn, gn);
  EXPECT_EQ(p.guest.size(), 64);
  EXPECT_NE(p.guest, p.host);
  EXPECT_NE(p.session, p.resume);
  // Changing either random value, or the key, must change the result, so every proof depends on
  // all three inputs.
  EXPECT_NE(MakeProofs(key, hn, RandomHex(16)).guest, p.guest);
  EXPECT_NE(MakeProofs(key, RandomHex(16), gn).guest, p.guest);
  EXPECT_NE(MakeProofs(key + "x", hn, gn).session, p.session);
  EXPECT_TRUE(SameProof(p.guest, MakeProofs(key, hn, gn).guest));
  QByteArray changed = p.guest;
  // The last character is flipped to a different one, so SameProof must compare down to the final
  // character.
  changed[63] = changed[63] == '0' ? '1' : '0';
  EXPECT_FALSE(SameProof(p.guest, changed));
  // A proof one character short must not match, even though it is a prefix of the real one.
  EXPECT_FALSE(SameProof(p.guest, p.guest.left(63)));
}

}  // namespace
}  // namespace network
