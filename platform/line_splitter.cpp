// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/line_splitter.h"

namespace platform {

LineSplitter::Status LineSplitter::Next(std::string& line) {
  if (tooLong_) return Status::TooLong;
  const std::size_t end = pending_.find('\n', start_);
  if (end == std::string::npos) {
    // What is left of a line of reasonable length is moved to the front once in a while.
    pending_.erase(0, start_);
    start_ = 0;
    // A "\r" may still be followed by its "\n": it does not count yet.
    const std::size_t held = pending_.size() - (!pending_.empty() && pending_.back() == '\r' ? 1 : 0);
    tooLong_ = held > maxLength_;
    return tooLong_ ? Status::TooLong : Status::NeedMore;
  }
  std::size_t length = end - start_;
  if (length > 0 && pending_[end - 1] == '\r') --length;
  if (length > maxLength_) {
    tooLong_ = true;
    return Status::TooLong;
  }
  line.assign(pending_, start_, length);
  start_ = end + 1;
  return Status::Line;
}

}  // namespace platform
