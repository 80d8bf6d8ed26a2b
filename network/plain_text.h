// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text from the other computer, made fit to show: a name or a reason as plain text.
#include <QString>

namespace network {

// The text without control, format (direction marks and the like) or unassigned characters,
// trimmed and cut to at most `most` characters.
QString PlainText(const QString& text, int most);

}  // namespace network
