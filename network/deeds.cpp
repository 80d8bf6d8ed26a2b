// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network/deeds.h"

#include <QCoreApplication>

#include "network/line_reader.h"

namespace network {

namespace {

// Milliseconds become seconds for the text, e.g. 30000 ms gives "30" and 1500 ms gives "1.5".
QString Seconds(std::chrono::milliseconds time) { return QString::number(double(time.count()) / 1000.0); }

// The clauses are only marked for translation here. DeedText translates them at the time they are
// shown, in the "network" context.
const char* Clause(Deed deed) {
  switch (deed) {
    case Deed::WrongCode: return QT_TRANSLATE_NOOP("network", "sent a wrong join code");
    case Deed::WrongToken: return QT_TRANSLATE_NOOP("network", "could not prove it was the friend coming back");
    case Deed::NoProof: return QT_TRANSLATE_NOOP("network", "did not prove the join code within %1 s");
    case Deed::Silent: return QT_TRANSLATE_NOOP("network", "said nothing for %1 s");
    case Deed::TooLong: return QT_TRANSLATE_NOOP("network", "sent a line longer than %1 bytes");
    case Deed::Flood: return QT_TRANSLATE_NOOP("network", "sent more than %1 lines in a second");
    case Deed::NotText: return QT_TRANSLATE_NOOP("network", "sent a line that is not text");
    case Deed::Unknown: return QT_TRANSLATE_NOOP("network", "sent a message the game does not know (%1)");
    case Deed::Malformed: return QT_TRANSLATE_NOOP("network", "sent a malformed %1 message");
    case Deed::NotFromFriend: return QT_TRANSLATE_NOOP("network", "sent a message that was not from the friend");
    case Deed::OutOfOrder: return QT_TRANSLATE_NOOP("network", "sent a %1 message where it has no place");
    case Deed::WrongNumber: return QT_TRANSLATE_NOOP("network", "sent a move with the wrong number (%1)");
    case Deed::OutOfTurn: return QT_TRANSLATE_NOOP("network", "made a move out of turn (%1)");
    case Deed::NoSuchMove: return QT_TRANSLATE_NOOP("network", "named a move that is not on this board (%1)");
    case Deed::AgainstRules: return QT_TRANSLATE_NOOP("network", "made a move against the rules (%1)");
    case Deed::BadGame: return QT_TRANSLATE_NOOP("network", "sent a game that is not a legal game");
    case Deed::BadTakeBack: return QT_TRANSLATE_NOOP("network", "asked to take back moves that were not played");
    case Deed::Unasked: return QT_TRANSLATE_NOOP("network", "answered a question that was not asked");
    case Deed::Busy: return QT_TRANSLATE_NOOP("network", "tried to join while a game was on");
    case Deed::MadeWay: return QT_TRANSLATE_NOOP("network", "was still proving its code when newer connections came");
  }
  return "";
}

// What goes in the clause's %1: a limit, or what the peer sent.
QString Argument(Deed deed, const Limits& limits, const QString& detail) {
  // Four deeds fill %1 with the limit that was broken. Every other deed fills it with the detail
  // the caller gave.
  switch (deed) {
    case Deed::NoProof: return Seconds(limits.proveWithin);
    case Deed::Silent: return Seconds(limits.silentGone);
    case Deed::TooLong: return QString::number(kMaxLineBytes);
    case Deed::Flood: return QString::number(limits.linesPerSecond);
    default: return detail;
  }
}

}  // namespace

QString DeedText(Deed deed, const Limits& limits, const QString& detail) {
  // The untranslated clause is the lookup key, so a translation must keep its %1 wherever the
  // source text has one.
  const QString clause = QCoreApplication::translate("network", Clause(deed));
  // A clause without %1 is returned as it is, so any detail passed with, e.g., WrongCode is
  // dropped.
  return clause.contains(QLatin1String("%1")) ? clause.arg(Argument(deed, limits, detail)) : clause;
}

QString EndedText(const QString& address, Deed deed, const Limits& limits, const QString& detail) {
  // The clause becomes %2 of the host's sentence, and the address becomes %1.
  return QCoreApplication::translate("network", "The connection from %1 was ended because it %2.")
      .arg(address, DeedText(deed, limits, detail));
}

}  // namespace network
