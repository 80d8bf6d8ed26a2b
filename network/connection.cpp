// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network/network_game.h"

#include <QtDebug>

#include "network/guest_connection.h"
#include "network/host_connection.h"
#include "network/peer_link.h"
#include "network/plain_text.h"
#include "rules/notation.h"

namespace network {

// The own name is cut to kMaxNameCharacters by PlainText before it is kept.
Connection::Connection(const Limits& limits, rules::Player myColour, const QString& myName, QObject* parent)
    : QObject(parent), limits_(limits), myColour_(myColour), myName_(PlainText(myName, kMaxNameCharacters)) {}

Connection::~Connection() = default;

// The connection is made without a parent, so its owner is the caller's unique_ptr.
std::unique_ptr<Connection> Connection::Host(const HostSettings& settings) {
  return std::make_unique<HostConnection>(settings, nullptr);
}

std::unique_ptr<Connection> Connection::Join(const JoinSettings& settings) {
  return std::make_unique<GuestConnection>(settings, nullptr);
}

void Connection::TellFailed(const QString& why) {
  Tell([this, why] { emit failed(why); });
}

// Questions asked on an earlier link are dropped. connected_ is not set here.
void Connection::Play(PeerLink* link) {
  link_ = link;
  peerAsk_.reset();
  myAsk_.reset();
}

void Connection::StopPlay() {
  link_ = nullptr;
  connected_ = false;
  peerAsk_.reset();
  myAsk_.reset();
}

void Connection::Send(const Message& message) {
  if (link_) link_->Send(message);
}

void Connection::Replace(const SharedGame& game) {
  game_ = game;
  now_ = game_.Now();
}

void Connection::Truncate(int moves) {
  // Never lengthens the record. Truncate(3) on 5 moves keeps 3, while Truncate(7) keeps all 5.
  // now_ is then rebuilt from the moves that are left.
  game_.moves.resize(std::min(game_.moves.size(), std::size_t(moves)));
  now_ = game_.Now();
}

void Connection::Played(int number, rules::Move move) {
  // Only the next number is accepted: with 4 moves recorded, the number must be 5. The move must
  // also be legal in now_ before it is recorded and sent.
  if (std::size_t(number) != game_.moves.size() + 1 || !LegalHere(now_, move)) {
    qWarning("network: move %d does not continue the game; not recorded", number);
    return;
  }
  now_.Play(move);
  game_.moves.push_back(move);
  Message m;
  m.kind = Kind::Move;
  m.number = number;
  m.moves.push_back(rules::MoveText(move, now_.Shape()));
  Send(m);
}

void Connection::AskTakeBack(int toMoves) {
  // The target must be below the move count. With 5 moves, 0 to 4 can be asked for, and 5 or more
  // is ignored.
  if (!connected_ || toMoves < 0 || std::size_t(toMoves) >= game_.moves.size()) return;
  myAsk_ = toMoves;
  Message m;
  m.kind = Kind::TakeBack;
  m.number = toMoves;
  Send(m);
}

void Connection::AnswerTakeBack(bool yes) {
  if (!connected_ || !peerAsk_) return;
  Message m;
  m.kind = yes ? Kind::TakeBackYes : Kind::TakeBackNo;
  Send(m);
  // The answer is sent first. On yes, the record is cut to the count the peer asked for, so both
  // sides keep the same moves.
  if (yes) Truncate(*peerAsk_);
  peerAsk_.reset();
}

void Connection::TakePlay(const Message& m) {
  switch (m.kind) {
    case Kind::Move: return TakeMove(m);
    case Kind::TakeBack:
      // A negative number turns into a huge size_t, so it is refused here as well as any count
      // that is not below the moves played.
      if (std::size_t(m.number) >= game_.moves.size()) return PeerMisbehaved(Deed::BadTakeBack, {});
      peerAsk_ = m.number;
      return Tell([this, n = m.number] { emit takeBackAsked(n); });
    case Kind::TakeBackYes: return TakeAnswer(true);
    case Kind::TakeBackNo: return TakeAnswer(false);
    case Kind::Leave: return PeerLeft(PlainText(QString::fromStdString(m.text), kMaxReasonCharacters));
    // Any other kind of message has no place during play and ends the connection.
    default: return PeerMisbehaved(Deed::OutOfOrder, Word(m));
  }
}

QString Connection::Word(const Message& message) {
  const std::string_view word = KindWord(message.kind);
  return QString::fromLatin1(word.data(), qsizetype(word.size()));
}

void Connection::TakeMove(const Message& m) {
  const std::string& text = m.moves.front();
  // The move is checked against the colour that is not ours. The result is either a Move or the
  // Deed it broke.
  const auto checked = CheckMove(now_, game_.moves.size(), m.number, rules::Opponent(myColour_), text);
  if (const Deed* deed = std::get_if<Deed>(&checked)) {
    // The detail shows the number and the move text as sent, e.g. "7 " followed by the text.
    const QString shown = QString::number(m.number) + QLatin1Char(' ') + QString::fromStdString(text);
    return PeerMisbehaved(*deed, shown);
  }
  const rules::Move move = std::get<rules::Move>(checked);
  now_.Play(move);
  game_.moves.push_back(move);
  Tell([this, n = m.number, move] { emit moveReceived(n, move); });
}

void Connection::TakeAnswer(bool yes) {
  // An answer that arrives when we asked nothing ends the connection.
  if (!myAsk_) return PeerMisbehaved(Deed::Unasked, {});
  if (yes) Truncate(*myAsk_);
  myAsk_.reset();
  Tell([this, yes] { emit takeBackAnswered(yes); });
}

}  // namespace network
