// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Cuts the bytes an engine writes into lines. A line longer than the limit is never
// gathered: the splitter says so as soon as the limit is passed, so an engine that writes
// without end cannot make its reader hold more than the limit.
#include <cstddef>
#include <string>
#include <string_view>

namespace protocol {

// The longest line an engine may write, without its newline.
constexpr std::size_t kMaxLineLength = 4096;

class LineSplitter {
 public:
  enum class Status { Line, NeedMore, TooLong };

  // Takes bytes as they came.
  void Feed(std::string_view bytes) { pending_.append(bytes); }
  // The next whole line, without its newline (and without a carriage return before it).
  // TooLong when a line passes kMaxLineLength; the splitter stays in that state.
  Status Next(std::string& line);

 private:
  std::string pending_;
  std::size_t start_ = 0;  // where the next line begins in pending_
  bool tooLong_ = false;
};

}  // namespace protocol
