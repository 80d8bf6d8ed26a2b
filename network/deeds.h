// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a peer did that ended its connection, and how the user is told.
#include <QString>

#include "network/limits.h"

namespace network {

enum class Deed {
  WrongCode,      // a proof of the join code that was wrong
  WrongToken,     // a proof of the last session that was wrong
  NoProof,        // no proof in time
  Silent,         // nothing heard for too long
  TooLong,        // a line over the limit
  Flood,          // too many lines in a second
  NotText,        // bytes that are no text
  Unknown,        // a message the protocol does not have
  Malformed,      // a known message with words that do not fit it
  NotFromFriend,  // a line without a good seal, or out of sequence
  OutOfOrder,     // a message at a time it has no place
  WrongNumber,    // a move with the wrong number
  OutOfTurn,      // a move of the colour not to move
  NoSuchMove,     // a move that names no move on the board
  AgainstRules,   // a move the rules do not allow
  BadGame,        // a game that is no legal game
  BadTakeBack,    // a take-back to moves that were not played
  Unasked,        // an answer to a question nobody asked
  Busy,           // a second guest while one plays
  MadeWay,        // a connection still proving let go for a newer one
};

// What the peer did, as a clause: "sent a wrong join code". `detail` is the move at fault, for
// the deeds about a move, or the message's first word; already fit to show.
QString DeedText(Deed deed, const Limits& limits, const QString& detail = {});
// For the host: "The connection from ADDRESS was ended because it ...".
QString EndedText(const QString& address, Deed deed, const Limits& limits, const QString& detail = {});

}  // namespace network
