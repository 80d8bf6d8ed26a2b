// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Cuts the bytes a peer sends into lines of at most kMaxLineBytes bytes.
#include <cstddef>

#include "platform/line_splitter.h"

namespace network {

// The longest line either side may send, without its line break.
inline constexpr std::size_t kMaxLineBytes = 512;

class LineReader : public platform::LineSplitter {
 public:
  LineReader() : platform::LineSplitter(kMaxLineBytes) {}
};

}  // namespace network
