// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keys and the proofs: neither side sends the join code, each proves it knows it by an
// HMAC-SHA256 over both sides' nonces; the session's key and its resume token are made from
// the same, and every line after the proofs is sealed under the session's key.
#include <QByteArray>
#include <QString>

namespace network {

// n bytes from the system's generator, as lowercase hexadecimal digits.
QByteArray RandomHex(int bytes);
// The join code's symbols (grouping dashes left out) stretched with PBKDF2-HMAC-SHA256 over the
// salt of the greeting (hexadecimal digits): the key the proofs of a join are made with.
QByteArray StretchCode(const QString& code, const QByteArray& saltHex, int rounds);

// The key either side proves and the session's key, from the key of the join code or of the
// resume token, and the host's and the guest's nonces as sent.
struct Proofs {
  QByteArray guest;    // what the guest sends (hexadecimal)
  QByteArray host;     // what the host sends back (hexadecimal)
  QByteArray session;  // the key lines are sealed with
  QByteArray resume;   // the token a guest proves when it comes back; never sent
};
Proofs MakeProofs(const QByteArray& key, const QByteArray& hostNonce, const QByteArray& guestNonce);

// The seal of a line: the first 128 bits of an HMAC-SHA256 over the text, hexadecimal.
QByteArray Seal(const QByteArray& key, const QByteArray& text);
// Whether two proofs or seals are the same, in a time that does not depend on where they differ.
bool SameProof(const QByteArray& a, const QByteArray& b);

}  // namespace network
