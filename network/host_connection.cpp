// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network/host_connection.h"

#include <QCoreApplication>
#include <QNetworkInterface>
#include <QTcpSocket>

#include "network/peer_link.h"
#include "network/plain_text.h"
#include "network/proof.h"

namespace network {

namespace {

// Length of the salt made for each code and of the nonce in each greeting.
constexpr int kNonceBytes = 16;

}  // namespace

HostConnection::HostConnection(const HostSettings& settings, QObject* parent)
    : Connection(settings.limits, settings.hostColour, settings.name, parent), listenOn_(settings.listenOn) {
  // Replace runs before Start, so game_ holds the settings' game even if Start fails.
  Replace(settings.game);
  connect(&server_, &QTcpServer::newConnection, this, &HostConnection::TakeConnections);
  Start(settings);
}

HostConnection::~HostConnection() { server_.close(); }

// An empty code asks for a new random one; a typed one is normalised. The checks run in order
// (code, game, listening), and any failure goes through TellFailed with the server not listening.
// NewCode runs only after listen succeeds, so listening is told only for a running server.
void HostConnection::Start(const HostSettings& settings) {
  const auto code = settings.code.isEmpty() ? std::optional<QString>(MakeCode()) : NormalCode(settings.code);
  if (!code) return TellFailed(NotACodeText());
  if (!IsLegalGame(settings.game))
    return TellFailed(QCoreApplication::translate("network", "The game to share is not a legal game."));
  if (!server_.listen(settings.listenOn, settings.port)) {
    return TellFailed(QCoreApplication::translate("network", "Cannot wait for a friend on port %1: %2")
                          .arg(settings.port)
                          .arg(server_.errorString()));
  }
  NewCode(*code);
}

// Each code gets a fresh salt and a key stretched over it, and the counters of wrong proofs start
// again from zero. Connections still proving are then checked against the new key.
void HostConnection::NewCode(const QString& code) {
  code_ = code;
  salt_ = RandomHex(kNonceBytes);
  codeKey_ = StretchCode(code_, salt_, limits_.stretchRounds);
  wrongFrom_.clear();
  wrongInAll_ = 0;
  Tell([this] { emit listening(); });
}

QList<QHostAddress> HostConnection::Addresses() const {
  if (!server_.isListening()) return {};
  return AddressesToShow(QNetworkInterface::allAddresses(), listenOn_);
}

// The guest gets LEAVE before its link closes. Proving entries are closed and erased from the
// back, so no erase shifts the rest. The server closes last.
void HostConnection::Leave() {
  if (link_) {
    Message bye;
    bye.kind = Kind::Leave;
    link_->Send(bye);
    link_->Close();
  }
  StopPlay();
  while (!proving_.empty()) {
    proving_.back().link->Close();
    Forget(proving_.end() - 1);
  }
  server_.close();
}

void HostConnection::TakeConnections() {
  // Drains every pending socket in one newConnection signal. While a guest is admitted, each
  // newcomer gets BUSY. Otherwise MakeRoom runs before Greet, so proving_ never passes
  // provingAtOnce.
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    auto* link = new PeerLink(socket, limits_, this);
    if (link_) {
      Refuse(link, Deed::Busy);
      continue;
    }
    MakeRoom();
    Greet(link);
  }
}

void HostConnection::Refuse(PeerLink* link, Deed deed) {
  Message busy;
  busy.kind = Kind::Busy;
  link->Send(busy);
  link->Close();
  // The ended text is built from the link's address and the deed, for connectionEnded.
  Tell([this, what = EndedText(link->Address(), deed, limits_)] { emit connectionEnded(what); });
}

// At the limit of connections proving at once, the oldest of the address with the most of them
// makes way: whoever opens connections without end pushes out their own, not a friend's.
void HostConnection::MakeRoom() {
  // The strict comparison with the scan starting at the front means the earliest entry wins among
  // equal counts; Greet appends, so that entry is the oldest. Example: entries from A, B, B, C
  // give B a count of 2, and the first B makes way.
  if (int(proving_.size()) < limits_.provingAtOnce) return;
  QHash<QString, int> count;
  for (const Proving& p : proving_) ++count[p.link->Address()];
  auto oldest = proving_.begin();
  for (auto it = proving_.begin(); it != proving_.end(); ++it)
    if (count[it->link->Address()] > count[oldest->link->Address()]) oldest = it;
  EndProving(oldest->link, Deed::MadeWay);
}

void HostConnection::Greet(PeerLink* link) {
  // The deadline timer is a child of the link, so it goes when the link goes. Its lambdas and the
  // ones below find the entry by link.
  auto* deadline = new QTimer(link);
  deadline->setSingleShot(true);
  proving_.push_back({link, RandomHex(kNonceBytes), deadline});
  connect(deadline, &QTimer::timeout, this, [this, link] { EndProving(link, Deed::NoProof); });
  connect(link, &PeerLink::received, this, [this, link](const Message& m) { TakeProof(link, m); });
  connect(link, &PeerLink::misbehaved, this, [this, link](Deed deed, const QString& detail) {
    Forget(Find(link));
    Tell([this, what = EndedText(link->Address(), deed, limits_, detail)] { emit connectionEnded(what); });
  });
  // A loss that is not silent is dropped without a connectionEnded.
  connect(link, &PeerLink::lost, this, [this, link](bool silent) {
    Forget(Find(link));
    if (silent) Tell([this, what = EndedText(link->Address(), Deed::NoProof, limits_)] { emit connectionEnded(what); });
  });
  deadline->start(limits_.proveWithin);
  Message greeting;
  greeting.kind = Kind::Greeting;
  greeting.version = kProtocolVersion;
  greeting.salt = salt_.toStdString();
  greeting.nonce = proving_.back().nonce.toStdString();
  link->Send(greeting);
}

// Returns end() for a link that is no longer proving; Forget takes that as a no-op, so the
// handlers can call Forget(Find(link)) more than once.
std::vector<HostConnection::Proving>::iterator HostConnection::Find(PeerLink* link) {
  return std::find_if(proving_.begin(), proving_.end(), [link](const Proving& p) { return p.link == link; });
}

// Cutting every link signal to this object also removes Greet's lambdas, so Admit can connect the
// play handlers afresh.
void HostConnection::Forget(std::vector<Proving>::iterator proving) {
  if (proving == proving_.end()) return;
  proving->deadline->stop();
  disconnect(proving->link, nullptr, this, nullptr);
  proving_.erase(proving);
}

// The text is made before the link is forgotten and closed. Forgetting first means a lost signal
// raised by Close no longer reaches the proving handlers.
void HostConnection::EndProving(PeerLink* link, Deed deed, const QString& detail) {
  const QString what = EndedText(link->Address(), deed, limits_, detail);
  Forget(Find(link));
  link->Close();
  Tell([this, what] { emit connectionEnded(what); });
}

// A link with no proving entry is ignored. RESUME is checked against the last session's token and
// HELLO against the stretched code. An empty key is never accepted, even if the proof matches.
// BUSY is checked again because another guest may have been admitted while this one was proving.
void HostConnection::TakeProof(PeerLink* link, const Message& m) {
  const auto proving = Find(link);
  if (proving == proving_.end()) return;
  if (m.kind != Kind::Hello && m.kind != Kind::Resume) return EndProving(link, Deed::OutOfOrder, Word(m));
  const bool resume = m.kind == Kind::Resume;
  const QByteArray key = resume ? token_ : codeKey_;
  const QByteArray nonce = proving->nonce;
  const QByteArray expected = MakeProofs(key, nonce, QByteArray::fromStdString(m.nonce)).guest;
  if (!key.isEmpty() && SameProof(expected, QByteArray::fromStdString(m.proof))) {
    Forget(proving);
    if (link_) return Refuse(link, Deed::Busy);
    return Admit(link, key, nonce, m);
  }
  Message denied;
  denied.kind = Kind::Denied;
  // "resume" tells the guest to try again with the code.
  denied.text = resume ? "resume" : "code";
  link->Send(denied);
  // The address is read before EndProving closes the link.
  const QString address = link->Address();
  EndProving(link, resume ? Deed::WrongToken : Deed::WrongCode);
  // Past either limit the code could be guessed at by trying: it is replaced.
  const bool fromThere = ++wrongFrom_[address] >= limits_.wrongPerAddress;
  // With the defaults, the third wrong proof from one address or the tenth in all brings a new
  // code and salt.
  const bool inAll = ++wrongInAll_ >= limits_.wrongPerCode;
  if (fromThere || inAll) NewCode(MakeCode());
}

// The proofs are made from the same key and nonces the guest used. WELCOME goes out before Seal,
// because the guest seals only after checking it. The new resume token replaces the old one, so
// only the latest session can come back. NAME and the game then go through the play link, the game
// with the guest's colour as the host's opponent.
void HostConnection::Admit(PeerLink* link, const QByteArray& key, const QByteArray& nonce, const Message& hello) {
  const Proofs proofs = MakeProofs(key, nonce, QByteArray::fromStdString(hello.nonce));
  Message welcome;
  welcome.kind = Kind::Welcome;
  welcome.proof = proofs.host.toStdString();
  link->Send(welcome);
  link->Seal(proofs.session, "host", "guest");
  token_ = proofs.resume;
  connect(link, &PeerLink::received, this, &HostConnection::TakeFromGuest);
  connect(link, &PeerLink::misbehaved, this, [this](Deed deed, const QString& detail) { PeerMisbehaved(deed, detail); });
  connect(link, &PeerLink::lost, this, [this](bool silent) {
    GuestGone(silent ? QCoreApplication::translate("network", "Your friend has not been heard from for %1 s.")
                           .arg(double(limits_.silentGone.count()) / 1000.0)
                     : QCoreApplication::translate("network", "The connection to your friend was lost."));
  });
  Play(link);
  Message name;
  name.kind = Kind::Name;
  name.text = myName_.toStdString();
  Send(name);
  for (const Message& m : GameMessages(game_, rules::Opponent(myColour_))) Send(m);
}

void HostConnection::TakeFromGuest(const Message& m) {
  // Until the guest's NAME arrives, it is the only message accepted; started is told once, when it
  // comes.
  if (connected_) return TakePlay(m);
  if (m.kind != Kind::Name) return PeerMisbehaved(Deed::OutOfOrder, Word(m));
  peerName_ = PlainText(QString::fromStdString(m.text), kMaxNameCharacters);
  connected_ = true;
  Tell([this] { emit started(); });
}

void HostConnection::GuestGone(const QString& why) {
  const bool wasPlaying = connected_;
  // The link's handlers are cut before StopPlay. The server keeps listening, so the guest can come
  // back with RESUME and token_.
  if (link_) disconnect(link_, nullptr, this, nullptr);
  StopPlay();
  // peerGone is told only if the guest had sent its NAME.
  if (wasPlaying) Tell([this, why] { emit peerGone(why); });
}

void HostConnection::PeerMisbehaved(Deed deed, const QString& detail) {
  // Without a link there is nothing to end.
  if (!link_) return;
  const QString what = EndedText(link_->Address(), deed, limits_, detail);
  link_->Close();
  Tell([this, what] { emit connectionEnded(what); });
  GuestGone(QCoreApplication::translate("network", "The connection to your friend was ended because it %1.")
                .arg(DeedText(deed, limits_, detail)));
}

void HostConnection::PeerLeft(const QString& reason) {
  if (link_) link_->Close();
  GuestGone(reason.isEmpty() ? QCoreApplication::translate("network", "Your friend left the game.")
                             : QCoreApplication::translate("network", "Your friend left the game: %1").arg(reason));
}

}  // namespace network
