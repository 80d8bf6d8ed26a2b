// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Cuts the bytes a peer sends into lines. A line longer than the limit is never gathered: the
// reader says so as soon as the limit is passed, so a peer that sends without end cannot make
// us hold more than one line.
#include <cstddef>
#include <string>
#include <string_view>

namespace network {

// The longest line either side may send, without its line break.
inline constexpr std::size_t kMaxLineBytes = 512;

class LineReader {
 public:
  enum class Status { Line, NeedMore, TooLong };

  // Takes bytes as they came.
  void Feed(std::string_view bytes) { pending_.append(bytes); }
  // The next whole line, without its "\n" (and without a "\r" before it). TooLong once a line
  // passes kMaxLineBytes; the reader stays in that state.
  Status Next(std::string& line);

 private:
  std::string pending_;
  std::size_t start_ = 0;  // where the next line begins in pending_
  bool tooLong_ = false;
};

}  // namespace network
