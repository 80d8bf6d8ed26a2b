// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network/guest_connection.h"

#include <QCoreApplication>
#include <QTcpSocket>

#include "network/peer_link.h"
#include "network/plain_text.h"

namespace network {

namespace {

// Length of the guest's own nonce, passed to RandomHex for each proof it sends.
constexpr int kNonceBytes = 16;

// Milliseconds shown to the user as seconds, with a fraction only when needed: 5000 ms gives "5"
// and 2500 ms gives "2.5".
QString Seconds(std::chrono::milliseconds time) { return QString::number(double(time.count()) / 1000.0); }

}  // namespace

// The held game goes in through Replace first, so game_ and holds_ describe it before the host's
// record arrives. Both timers are single-shot and wired before the code is checked. A bad code or
// a missing address ends at once in Fail, with no socket opened.
GuestConnection::GuestConnection(const JoinSettings& settings, QObject* parent)
    : Connection(settings.limits, rules::kGreen, settings.name, parent),
      host_(settings.host),
      port_(settings.port),
      holds_(settings.held.has_value()) {
  if (settings.held) Replace(*settings.held);
  attemptTimer_.setSingleShot(true);
  retryTimer_.setSingleShot(true);
  // attemptTimer_ spans the whole way from connecting to WELCOME. It is stopped only by
  // TakeWelcome, Missed, Fail and Leave, so a host that greets but never welcomes still runs into
  // it.
  connect(&attemptTimer_, &QTimer::timeout, this, [this] {
    Missed(QCoreApplication::translate("network", "The host did not let this side in within %1 s.")
               .arg(Seconds(limits_.connectWithin)));
  });
  // Retries come only from this timer, which HostLost and Missed start while a resume is under
  // way.
  connect(&retryTimer_, &QTimer::timeout, this, &GuestConnection::Attempt);
  // code_ keeps the grouped form NormalCode gives, so StretchCode sees the same text however the
  // user typed it.
  const auto code = NormalCode(settings.code);
  if (!code) {
    Fail(NotACodeText());
    return;
  }
  // A port of 0 is taken as no port given.
  if (host_.isEmpty() || port_ == 0) {
    Fail(QCoreApplication::translate("network", "Give the host's address and port."));
    return;
  }
  code_ = *code;
  Attempt();
}

// Drop comes first, so an earlier socket or half-proven link is closed and cut off before a new
// socket exists; its late signals then cannot reach the handlers below. Each attempt restarts
// attemptTimer_ with the full connectWithin.
void GuestConnection::Attempt() {
  Drop();
  stage_ = Stage::Connecting;
  socket_ = new QTcpSocket(this);
  // Reached receives socket_ while it still points at this attempt's socket; Reached then clears
  // socket_ itself.
  connect(socket_, &QTcpSocket::connected, this, [this] { Reached(socket_); });
  // The message is built from socket_->errorString() before Missed runs, and Missed's Drop deletes
  // the socket only after that.
  connect(socket_, &QTcpSocket::errorOccurred, this, [this] {
    Missed(QCoreApplication::translate("network", "Could not reach the host at %1 port %2: %3")
               .arg(host_)
               .arg(port_)
               .arg(socket_->errorString()));
  });
  attemptTimer_.start(limits_.connectWithin);
  socket_->connectToHost(host_, port_);
}

// The socket's connected and error handlers are cut off, because from here on trouble arrives
// through PeerLink's misbehaved and lost signals. socket_ is cleared so that Drop closes the link
// rather than deleting the socket under it. The stage then waits for the host's GREETING.
void GuestConnection::Reached(QTcpSocket* socket) {
  disconnect(socket, nullptr, this, nullptr);
  socket_ = nullptr;
  pending_ = new PeerLink(socket, limits_, this);
  connect(pending_, &PeerLink::received, this, &GuestConnection::TakeFromHost);
  connect(pending_, &PeerLink::misbehaved, this, &GuestConnection::HostMisbehaved);
  // A silent loss means nothing was heard for silentGone. Before Playing, HostLost passes the loss
  // on to Missed.
  connect(pending_, &PeerLink::lost, this, [this](bool silent) {
    HostLost(silent ? QCoreApplication::translate("network", "The host has not been heard from for %1 s.")
                          .arg(Seconds(limits_.silentGone))
                    : QCoreApplication::translate("network", "The connection to the host was lost."));
  });
  stage_ = Stage::Greeted;
}

// BUSY is honoured only between the greeting and the welcome. During a resume it is a miss, so
// retries go on until resumeFor runs out; on a first join it ends the connection.
void GuestConnection::TakeFromHost(const Message& m) {
  const QString busy = QCoreApplication::translate("network", "The host is already playing with someone else.");
  if (m.kind == Kind::Busy && (stage_ == Stage::Greeted || stage_ == Stage::Proving))
    return resuming_ ? Missed(busy) : Fail(busy);
  switch (stage_) {
    case Stage::Greeted:
      if (m.kind == Kind::Greeting) return TakeGreeting(m);
      break;
    case Stage::Proving:
      if (m.kind == Kind::Welcome) return TakeWelcome(m);
      // After the token is cleared, the next greeting leads TakeGreeting to prove with the code
      // key in a HELLO.
      if (m.kind == Kind::Denied && m.text == "resume" && !token_.isEmpty()) {
        // The host knows no such session: the code gets in as well.
        token_.clear();
        return Attempt();
      }
      if (m.kind == Kind::Denied) {
        return Fail(QCoreApplication::translate(
            "network", "The host refused the join code: it is wrong, or the host has made a new one."));
      }
      break;
    // In Gathering every message goes to Gather, which does its own order checks.
    case Stage::Gathering: return Gather(m);
    case Stage::Playing:
      // A NAME while playing falls through to OutOfOrder; all other kinds go to the shared play
      // handling.
      if (m.kind != Kind::Name) return TakePlay(m);
      break;
    case Stage::Connecting:
    case Stage::Waiting:
    // Messages in these stages come from no link being proved or played on, and are ignored.
    case Stage::Done: return;
  }
  // Reached by every message that breaks out of the switch because its stage does not expect it.
  HostMisbehaved(Deed::OutOfOrder, Word(m));
}

void GuestConnection::TakeGreeting(const Message& m) {
  // A version mismatch goes to Fail, not Missed, so no retry follows.
  if (m.version != kProtocolVersion) {
    return Fail(QCoreApplication::translate("network",
                                            "The host's program speaks version %1 of the network game and this one "
                                            "version %2: both need the same version of Kalmex Bubbles.")
                    .arg(m.version)
                    .arg(kProtocolVersion));
  }
  hostNonce_ = QByteArray::fromStdString(m.nonce);
  const QByteArray salt = QByteArray::fromStdString(m.salt);
  // StretchCode runs stretchRounds rounds (100000 by default), so the key is made only when no
  // token will be used and the host's salt differs from the one the key was made for. Two attempts
  // greeted with the same salt stretch the code once.
  if (token_.isEmpty() && salt != saltOfKey_) {
    codeKey_ = StretchCode(code_, salt, limits_.stretchRounds);
    saltOfKey_ = salt;
  }
  const QByteArray nonce = RandomHex(kNonceBytes);
  // With a token the proof comes from the token and the message is RESUME; otherwise from codeKey_
  // and HELLO. proofs_ keeps the host, session and resume values for TakeWelcome.
  proofs_ = MakeProofs(token_.isEmpty() ? codeKey_ : token_, hostNonce_, nonce);
  Message proof;
  proof.kind = token_.isEmpty() ? Kind::Hello : Kind::Resume;
  proof.nonce = nonce.toStdString();
  proof.proof = proofs_.guest.toStdString();
  pending_->Send(proof);
  stage_ = Stage::Proving;
}

void GuestConnection::TakeWelcome(const Message& m) {
  // A host whose proof does not match has not shown it knows the key; this ends in Fail with no
  // retry.
  if (!SameProof(proofs_.host, QByteArray::fromStdString(m.proof))) {
    return Fail(QCoreApplication::translate("network", "The computer at %1 did not prove that it knows the join code.")
                    .arg(host_));
  }
  attemptTimer_.stop();
  // The host seals with the labels the other way round ("host", "guest"), so each side's sending
  // label is the other's receiving one.
  pending_->Seal(proofs_.session, "guest", "host");
  // The fresh resume value replaces the old token, so a later reconnect proves this session.
  token_ = proofs_.resume;
  Message name;
  name.kind = Kind::Name;
  name.text = myName_.toStdString();
  pending_->Send(name);
  // The gatherer and nameKnown_ are reset so that a resumed session gathers the host's name and
  // game anew.
  gatherer_ = GameGatherer();
  nameKnown_ = false;
  stage_ = Stage::Gathering;
}

void GuestConnection::Gather(const Message& m) {
  // One NAME is accepted, then one GAME that begins gathering, then HISTORY lines only after that
  // GAME. A second NAME, a second GAME or an early HISTORY is out of order. Agree runs once both
  // the name and the game are complete, in whichever order they came.
  if (m.kind == Kind::Name && !nameKnown_) {
    peerName_ = PlainText(QString::fromStdString(m.text), kMaxNameCharacters);
    nameKnown_ = true;
  } else if (m.kind == Kind::Game && !gatherer_.Gathering()) {
    if (!gatherer_.Begin(m)) return HostMisbehaved(Deed::BadGame, {});
  } else if (m.kind == Kind::History && gatherer_.Gathering()) {
    if (!gatherer_.Take(m)) return HostMisbehaved(Deed::BadGame, {});
  } else {
    return HostMisbehaved(Deed::OutOfOrder, Word(m));
  }
  if (nameKnown_ && gatherer_.Complete()) Agree();
}

void GuestConnection::Agree() {
  const SharedGame& hosts = gatherer_.Game();
  // differs is computed before Replace overwrites game_. It is true only if a game was held here,
  // so a first join without a held game never reports a replacement.
  const bool differs = holds_ && !(hosts == game_);
  Replace(hosts);
  myColour_ = gatherer_.GuestColour();
  // From here on a later resume compares the host's record with this game.
  holds_ = true;
  resuming_ = false;
  retryTimer_.stop();
  stage_ = Stage::Playing;
  Play(pending_);
  connected_ = true;
  // gameReplaced is told before started.
  if (differs) {
    Tell([this, why = QCoreApplication::translate("network",
                                                   "The host's record of the game differs from the one here; the "
                                                   "host's record stands.")] { emit gameReplaced(why); });
  }
  Tell([this] { emit started(); });
}

void GuestConnection::HostMisbehaved(Deed deed, const QString& detail) {
  const QString why = QCoreApplication::translate("network", "The connection to the host was ended because it %1.")
                          .arg(DeedText(deed, limits_, detail));
  // During play this counts as a lost host and may be retried; before play it is a missed attempt.
  if (stage_ == Stage::Playing) return HostLost(why);
  Missed(why);
}

void GuestConnection::PeerMisbehaved(Deed deed, const QString& detail) { HostMisbehaved(deed, detail); }

// Only a Playing session starts a resume: a window of resumeFor (60 s by default) with a retry
// every retryEvery (2 s by default). peerGone is told once, when the loss begins.
void GuestConnection::HostLost(const QString& why) {
  if (stage_ != Stage::Playing) return Missed(why);
  Drop();
  StopPlay();
  resuming_ = true;
  resumeUntil_ = QDeadlineTimer(limits_.resumeFor);
  stage_ = Stage::Waiting;
  retryTimer_.start(limits_.retryEvery);
  Tell([this, why] { emit peerGone(why); });
}

void GuestConnection::Missed(const QString& why) {
  Drop();
  attemptTimer_.stop();
  // Without a resume under way, any miss is final.
  if (!resuming_) return Fail(why);
  const auto left = std::chrono::milliseconds(resumeUntil_.remainingTime());
  if (resumeUntil_.hasExpired()) {
    return Fail(QCoreApplication::translate("network", "The host could not be reached again within %1 s.")
                    .arg(Seconds(limits_.resumeFor)));
  }
  stage_ = Stage::Waiting;
  // The wait is the shorter of retryEvery and the time left. With 1200 ms left and retryEvery at
  // 2000, the retry comes after 1200 ms, and the next miss finds the deadline expired and fails.
  retryTimer_.start(std::min(limits_.retryEvery, left));
}

// Both timers are stopped so nothing restarts after a failure. Done makes TakeFromHost ignore any
// later message.
void GuestConnection::Fail(const QString& why) {
  Drop();
  StopPlay();
  attemptTimer_.stop();
  retryTimer_.stop();
  stage_ = Stage::Done;
  TellFailed(why);
}

// Handlers are cut off before the socket is deleted or the link closed, so signals raised during
// teardown do not re-enter this object. deleteLater is used because Drop can run inside the
// socket's own errorOccurred.
void GuestConnection::Drop() {
  if (socket_) {
    disconnect(socket_, nullptr, this, nullptr);
    socket_->deleteLater();
    socket_ = nullptr;
  }
  if (pending_) {
    disconnect(pending_, nullptr, this, nullptr);
    pending_->Close();
    pending_ = nullptr;
  }
}

void GuestConnection::Leave() {
  // LEAVE is sent only while playing, through the play link; in the other stages the link is only
  // closed.
  if (stage_ == Stage::Playing) {
    Message bye;
    bye.kind = Kind::Leave;
    Send(bye);
  }
  Drop();
  StopPlay();
  attemptTimer_.stop();
  retryTimer_.stop();
  stage_ = Stage::Done;
}

// A host that leaves is not waited for: the stage goes straight to Done, with no resume.
void GuestConnection::PeerLeft(const QString& reason) {
  Drop();
  StopPlay();
  stage_ = Stage::Done;
  const QString why = reason.isEmpty() ? QCoreApplication::translate("network", "The host left the game.")
                                       : QCoreApplication::translate("network", "The host left the game: %1").arg(reason);
  Tell([this, why] { emit peerGone(why); });
}

}  // namespace network
