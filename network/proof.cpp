// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network/proof.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace network {

namespace {

// HMAC-SHA256 of the text under the key: 32 raw bytes.
QByteArray Mac(const QByteArray& key, const QByteArray& text) {
  return QMessageAuthenticationCode::hash(text, key, QCryptographicHash::Sha256);
}

// A different label gives a different MAC from the same key and nonces, so the guest's and host's
// proofs and the session key differ.
QByteArray Labelled(const char* label, const QByteArray& hostNonce, const QByteArray& guestNonce) {
  return QByteArray(label) + '\n' + hostNonce + '\n' + guestNonce;
}

}  // namespace

QByteArray RandomHex(int bytes) {
  QByteArray raw(bytes, '\0');
  QRandomGenerator* random = QRandomGenerator::system();
  // Each byte drawn from 0 to 255; hexadecimal doubles the length, so 16 bytes give the 32 digits
  // of kNonceDigits.
  for (char& b : raw) b = static_cast<char>(random->bounded(256));
  return raw.toHex();
}

QByteArray StretchCode(const QString& code, const QByteArray& saltHex, int rounds) {
  QString symbols = code;
  // "AB-CD" and "ABCD" give the same key.
  symbols.remove(QLatin1Char('-'));
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, symbols.toUtf8(), QByteArray::fromHex(saltHex),
                                            rounds, 32);
}

Proofs MakeProofs(const QByteArray& key, const QByteArray& hostNonce, const QByteArray& guestNonce) {
  Proofs p;
  p.guest = Mac(key, Labelled("guest", hostNonce, guestNonce)).toHex();
  p.host = Mac(key, Labelled("host", hostNonce, guestNonce)).toHex();
  // The session key stays raw bytes; the resume token is made from it, so each session's nonces
  // give a new token.
  p.session = Mac(key, Labelled("session", hostNonce, guestNonce));
  p.resume = Mac(p.session, "resume");
  return p;
}

// The first 16 bytes give 32 hexadecimal digits, kSealDigits.
QByteArray Seal(const QByteArray& key, const QByteArray& text) { return Mac(key, text).left(16).toHex(); }

bool SameProof(const QByteArray& a, const QByteArray& b) {
  // Different lengths are refused at once; equal lengths compare every byte with no early exit.
  if (a.size() != b.size()) return false;
  unsigned char differ = 0;
  for (qsizetype i = 0; i < a.size(); ++i) differ |= static_cast<unsigned char>(a[i] ^ b[i]);
  return differ == 0;
}

}  // namespace network
