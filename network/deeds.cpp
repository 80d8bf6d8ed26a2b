// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network/deeds.h"

#include <QCoreApplication>

#include "network/line_reader.h"

namespace network {

namespace {

QString Seconds(std::chrono::milliseconds time) { return QString::number(double(time.count()) / 1000.0); }


}  // namespace

QString DeedText(Deed deed, const Limits& limits, const QString& detail) {
  switch (deed) {
    case Deed::WrongCode: return QCoreApplication::translate("network", "sent a wrong join code");
    case Deed::WrongToken: return QCoreApplication::translate("network", "could not prove it was the friend coming back");
    case Deed::NoProof: return QCoreApplication::translate("network", "did not prove the join code within %1 s").arg(Seconds(limits.proveWithin));
    case Deed::Silent: return QCoreApplication::translate("network", "said nothing for %1 s").arg(Seconds(limits.silentGone));
    case Deed::TooLong: return QCoreApplication::translate("network", "sent a line longer than %1 bytes").arg(kMaxLineBytes);
    case Deed::Flood: return QCoreApplication::translate("network", "sent more than %1 lines in a second").arg(limits.linesPerSecond);
    case Deed::NotText: return QCoreApplication::translate("network", "sent a line that is not text");
    case Deed::Unknown: return QCoreApplication::translate("network", "sent a message the game does not know (%1)").arg(detail);
    case Deed::Malformed: return QCoreApplication::translate("network", "sent a malformed %1 message").arg(detail);
    case Deed::NotFromFriend: return QCoreApplication::translate("network", "sent a message that was not from the friend");
    case Deed::OutOfOrder: return QCoreApplication::translate("network", "sent a %1 message where it has no place").arg(detail);
    case Deed::WrongNumber: return QCoreApplication::translate("network", "sent a move with the wrong number (%1)").arg(detail);
    case Deed::OutOfTurn: return QCoreApplication::translate("network", "made a move out of turn (%1)").arg(detail);
    case Deed::NoSuchMove: return QCoreApplication::translate("network", "named a move that is not on this board (%1)").arg(detail);
    case Deed::AgainstRules: return QCoreApplication::translate("network", "made a move against the rules (%1)").arg(detail);
    case Deed::BadGame: return QCoreApplication::translate("network", "sent a game that is not a legal game");
    case Deed::BadTakeBack: return QCoreApplication::translate("network", "asked to take back moves that were not played");
    case Deed::Unasked: return QCoreApplication::translate("network", "answered a question that was not asked");
    case Deed::Busy: return QCoreApplication::translate("network", "tried to join while a game was on");
    case Deed::MadeWay: return QCoreApplication::translate("network", "was still proving its code when newer connections came");
  }
  return {};
}

QString EndedText(const QString& address, Deed deed, const Limits& limits, const QString& detail) {
  return QCoreApplication::translate("network", "The connection from %1 was ended because it %2.").arg(address, DeedText(deed, limits, detail));
}

}  // namespace network
