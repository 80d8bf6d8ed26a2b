// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds raw bytes, as another computer might send them, to the network game's line reader and
// message reader. No line may pass the limit; a refusal must say why; a message that is
// accepted must be written again as a line within the limit that reads back as the same
// message, and a sealed line likewise.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz/fuzz_check.h"
#include "network/line_reader.h"
#include "network/message_reader.h"

using fuzz_check::Expect;

namespace {

void CheckMessage(const std::string& line) {
  const auto read = network::ReadMessage(line);
  if (const auto* refusal = std::get_if<network::Refusal>(&read)) {
    Expect(!network::Describe(*refusal).empty(), "a refusal without a reason");
    return;
  }
  const network::Message& message = std::get<network::Message>(read);
  const std::string again = network::WriteMessage(message);
  Expect(again.size() <= line.size(), "a message written again is longer than the line it came from");
  const auto back = network::ReadMessage(again);
  Expect(std::holds_alternative<network::Message>(back), "a message written again is refused");
  Expect(std::get<network::Message>(back) == message, "a message written again reads back as another");
}

void CheckSealed(const std::string& line) {
  const auto read = network::ReadSealed(line);
  if (const auto* sealed = std::get_if<network::Sealed>(&read)) {
    Expect(network::WriteSealed(*sealed) == line, "a sealed line written again differs");
    CheckMessage(sealed->body);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  network::LineReader reader;
  // The bytes arrive in two pieces, cut where the first byte says, as a socket may cut them.
  const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
  reader.Feed(bytes.substr(0, cut));
  std::string line;
  for (int piece = 0; piece < 2; ++piece) {
    for (;;) {
      const auto status = reader.Next(line);
      if (status != network::LineReader::Status::Line) break;
      Expect(line.size() <= network::kMaxLineBytes, "a line over the limit");
      CheckMessage(line);
      CheckSealed(line);
    }
    if (piece == 0) reader.Feed(bytes.substr(cut));
  }
  return 0;
}
