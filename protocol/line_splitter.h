// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Cuts the bytes an engine writes into lines of at most kMaxLineLength bytes.
#include <cstddef>

#include "platform/line_splitter.h"

namespace protocol {

// The longest line an engine may write, without its newline.
constexpr std::size_t kMaxLineLength = 4096;

class LineSplitter : public platform::LineSplitter {
 public:
  LineSplitter() : platform::LineSplitter(kMaxLineLength) {}
};

}  // namespace protocol
