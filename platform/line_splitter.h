// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Cuts the bytes another program sends (an engine program, a friend's game over the network)
// into lines. A line longer than the limit is never gathered: the splitter says so as soon as
// the limit is passed, so a sender that writes without end cannot make its reader hold more
// than one line.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class LineSplitter {
 public:
  enum class Status { Line, NeedMore, TooLong };

  // Lines of at most `maxLength` bytes, their line break not counted.
  explicit LineSplitter(std::size_t maxLength) : maxLength_(maxLength) {}

  // Takes bytes as they came.
  void Feed(std::string_view bytes) { pending_.append(bytes); }
  // The next whole line, without its "\n" (and without a "\r" before it). TooLong once a line
  // passes the limit; the splitter stays in that state.
  Status Next(std::string& line);

 private:
  std::size_t maxLength_;
  std::string pending_;
  std::size_t start_ = 0;  // where the next line begins in pending_
  bool tooLong_ = false;
};

}  // namespace platform
