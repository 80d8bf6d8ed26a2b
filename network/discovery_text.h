// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a game announces on the local network besides its name and port (DNS-SD TXT records),
// and the cleaning of every text that comes back from the network. Anybody on the network can
// announce a service of our type, so a name or a TXT value is only ever shown as plain text,
// cut short, and stripped of control and format characters (a right-to-left override would
// otherwise let a name show as another, a line break would break the list's layout).
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

namespace network {

// The DNS-SD service type of a hosted game.
inline constexpr char kGameServiceType[] = "_kalmex-bubbles._tcp";
// The version of the announcement, `v=` in the TXT records; a browser shows games of another
// version too, so that the dialog can say why it cannot join them.
inline constexpr char kDiscoveryVersion[] = "1";

// The most characters kept of a name from the network (a DNS-SD instance name has at most 63
// bytes), of a host name, and of a TXT value.
inline constexpr int kMaxNameChars = 63;
inline constexpr int kMaxHostChars = 255;
inline constexpr int kMaxTxtValueChars = 32;
// The most TXT items read from one announcement; the rest are not looked at.
inline constexpr int kMaxTxtItems = 32;

// `text` without control, format and separator characters, runs of white space made one space,
// trimmed, and cut to at most `max_chars` characters (never inside a surrogate pair).
QString CleanNetworkText(QStringView text, int max_chars);

// A name as it can be announced: cleaned as above, then cut to the 63 bytes of UTF-8 a DNS-SD
// instance name may have (never inside a character). Empty when nothing is left.
QString AnnounceableName(QStringView name);

// The TXT records of a hosted game on a board of the given size: "v=1", "board=7x7".
QList<QByteArray> GameTxtRecords(int columns, int rows);

// What a browser reads from a game's TXT records.
struct GameTxt {
  QString version;  // cleaned; empty when there was none
  QString board;    // "7x7" when the value reads as a board size, else empty
};

// Reads TXT records as DNS-SD says: a key is matched without regard to case, the first
// occurrence of a key counts, an item without "=" or with an empty key is not a value. Items
// longer than a TXT item may be (255 bytes) and those past kMaxTxtItems are ignored.
GameTxt ReadGameTxt(const QList<QByteArray>& records);

}  // namespace network
