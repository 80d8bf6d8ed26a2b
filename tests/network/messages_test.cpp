// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The network game's lines and messages as the other computer's bytes reach them: cut into
// lines within the limit, read exactly or refused with the reason, written back the same.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "network/line_reader.h"
#include "network/message_reader.h"
#include "network/rate_window.h"

namespace network {
namespace {

// One LineReader takes every chunk in turn, so an unfinished line carries over into the next
// chunk. After each chunk, Next is called until it returns anything but Line. A TooLong status at
// any point sets *tooLong, and the lines already cut are kept.
std::vector<std::string> LinesOf(const std::vector<std::string>& chunks, bool* tooLong) {
  LineReader reader;
  std::vector<std::string> lines;
  *tooLong = false;
  for (const std::string& chunk : chunks) {
    reader.Feed(chunk);
    std::string line;
    for (;;) {
      const auto status = reader.Next(line);
      if (status == LineReader::Status::TooLong) *tooLong = true;
      if (status != LineReader::Status::Line) break;
      lines.push_back(line);
    }
  }
  return lines;
}

// The rows show the rules. A line ends at LF, and a CR before the LF is dropped. A line of exactly
// kMaxLineBytes is accepted, and a trailing CR after it is held without counting as too long. One
// byte past the limit is refused at once, even with no line break yet and even when the extra byte
// comes in a later chunk.
TEST(LineReader, CutsLinesAndRefusesALineOverTheLimitAsSoonAsItPassesIt) {
  const std::string full(kMaxLineBytes, 'a');
  struct Case {
    const char* what;
    std::vector<std::string> chunks;
    std::vector<std::string> lines;
    bool tooLong;
  } cases[] = {
      {"lines in one piece", {"ALIVE\nBUSY\n"}, {"ALIVE", "BUSY"}, false},
      {"a line in pieces, CR before LF", {"AL", "IVE\r", "\n"}, {"ALIVE"}, false},
      {"an unfinished line is held", {"ALIVE\nBU"}, {"ALIVE"}, false},
      {"a line of the limit", {full + "\r\n"}, {full}, false},
      {"a line of the limit, its CR not yet followed", {full + "\r"}, {}, false},
      {"one byte over, with its line break", {full + "b\n"}, {}, true},
      {"one byte over, without a line break", {full, "b"}, {}, true},
      {"lines before the long one are kept", {"ALIVE\n" + full + "bb"}, {"ALIVE"}, true},
  };
  for (const Case& c : cases) {
    bool tooLong = false;
    EXPECT_EQ(LinesOf(c.chunks, &tooLong), c.lines) << c.what;
    EXPECT_EQ(tooLong, c.tooLong) << c.what;
  }
}

// kHex32 is 32 lowercase hex characters, and kHex64 is two copies joined.
const std::string kHex32 = "00112233445566778899aabbccddeeff";
const std::string kHex64 = kHex32 + kHex32;

// Each line must read as a Message, and WriteMessage must give the same bytes back, so reader and
// writer agree on every kind. The rows cover the greeting, HELLO, RESUME, WELCOME, DENIED, BUSY,
// and NAME with and without a name. They also cover GAME with its size, '/'-separated rows and two
// colour-number pairs, HISTORY, MOVE, the take-back messages, ALIVE, and LEAVE with and without a
// reason.
TEST(Messages, EachKindReadsAsWrittenAndWritesBackTheSameLine) {
  const char* board = "B.....G/......./......./......./......./......./G.....B";
  const std::vector<std::string> lines = {
      "KALMEX-BUBBLES 1 " + kHex32 + " " + kHex32,
      "KALMEX-BUBBLES 7",
      "HELLO " + kHex32 + " " + kHex64,
      "RESUME " + kHex32 + " " + kHex64,
      "WELCOME " + kHex64,
      "DENIED code",
      "BUSY",
      "NAME",
      "NAME Jana Nováková",
      std::string("GAME 7x7 ") + board + " blue 1 green 0",
      "GAME 3x3 .G./B.B/... green 999999 blue 100000",
      "HISTORY c3 a1c3 s12 a10b11",
      "MOVE 12 d4",
      "TAKEBACK 0",
      "TAKEBACK-YES",
      "TAKEBACK-NO",
      "ALIVE",
      "LEAVE",
      "LEAVE back tomorrow",
  };
  for (const std::string& line : lines) {
    const auto read = ReadMessage(line);
    ASSERT_TRUE(std::holds_alternative<Message>(read)) << line << ": " << Describe(std::get<Refusal>(read));
    EXPECT_EQ(WriteMessage(std::get<Message>(read)), line);
  }
  // Another version's greeting is known by its number alone.
  const auto future = ReadMessage("KALMEX-BUBBLES 2 whatever comes next");
  // For a greeting with another version number, only the number is read; the rest of the line is
  // not checked.
  ASSERT_TRUE(std::holds_alternative<Message>(future));
  EXPECT_EQ(std::get<Message>(future).version, 2);
}

// Unknown means the first word is not a known message kind; case matters, as "alive" shows.
// Malformed means a known kind in the wrong form. NotText means bytes that are not UTF-8, or
// control characters. The rows set limits: a name of at most 40 bytes, a LEAVE reason of at most
// 100, single spaces only, and no version 0 or leading zeros. Hex must be lowercase. A number in
// GAME may reach 100000 but not 100001. A MOVE number must be positive and must fit.
TEST(Messages, AnythingNotExactlyAMessageIsRefusedWithTheReason) {
  const std::string longName(41, 'x');
  struct Case {
    std::string line;
    Fault fault;
  } cases[] = {
      {"", Fault::Unknown},
      {"GET / HTTP/1.1", Fault::Unknown},
      {"alive", Fault::Unknown},
      {"ALIVE ", Fault::Malformed},
      {"ALIVE now", Fault::Malformed},
      {"BUSY\t", Fault::NotText},
      {"NAME \xff", Fault::NotText},
      {"NAME a\x01", Fault::NotText},
      {"NAME ", Fault::Malformed},
      {"NAME  spaced", Fault::Malformed},
      {"NAME " + longName, Fault::Malformed},
      {"LEAVE " + std::string(101, 'r'), Fault::Malformed},
      {"KALMEX-BUBBLES", Fault::Malformed},
      {"KALMEX-BUBBLES 0", Fault::Malformed},
      {"KALMEX-BUBBLES 01 " + kHex32 + " " + kHex32, Fault::Malformed},
      {"KALMEX-BUBBLES 1 " + kHex32, Fault::Malformed},
      {"KALMEX-BUBBLES 1 " + kHex32 + " " + kHex32.substr(1) + "G", Fault::Malformed},
      {"HELLO " + kHex32 + " " + kHex32, Fault::Malformed},
      {"HELLO " + kHex64 + " " + kHex64, Fault::Malformed},
      {"WELCOME " + kHex64.substr(1) + "A", Fault::Malformed},
      {"DENIED Code", Fault::Malformed},
      {"GAME 2x7 ../.. blue 1 green 0", Fault::Malformed},
      {"GAME 3x3 .G./B.B/.. blue 1 green 0", Fault::Malformed},
      {"GAME 3x3 .G./B.X/... blue 1 green 0", Fault::Malformed},
      {"GAME 3x3 .G./B.B/... red 1 green 0", Fault::Malformed},
      {"GAME 3x3 .G./B.B/... blue 0 green 0", Fault::Malformed},
      {"GAME 3x3 .G./B.B/... blue 1 green 100001", Fault::Malformed},
      {"GAME 3x3 .G./B.B/... blue 1 green", Fault::Malformed},
      {"HISTORY", Fault::Malformed},
      {"HISTORY c3  d4", Fault::Malformed},
      {"HISTORY t1", Fault::Malformed},
      {"HISTORY a13", Fault::Malformed},
      {"HISTORY a0", Fault::Malformed},
      {"HISTORY C3", Fault::Malformed},
      {"HISTORY a1b2c3", Fault::Malformed},
      {"MOVE 0 c3", Fault::Malformed},
      {"MOVE -1 c3", Fault::Malformed},
      {"MOVE 1", Fault::Malformed},
      {"MOVE 99999999999999999999 c3", Fault::Malformed},
      {"TAKEBACK", Fault::Malformed},
      {"TAKEBACK 1 2", Fault::Malformed},
  };
  for (const Case& c : cases) {
    const auto read = ReadMessage(c.line);
    ASSERT_TRUE(std::holds_alternative<Refusal>(read)) << c.line;
    EXPECT_EQ(std::get<Refusal>(read).fault, c.fault) << c.line;
    // Every refusal must also describe itself in a non-empty text.
    EXPECT_FALSE(Describe(std::get<Refusal>(read)).empty());
  }
}

// A sealed line is a number, a 32-character seal and a message. Writing it and reading it back
// must give the same three parts. A line is refused when its message is missing, its number is 0
// or has a leading zero, its seal is short, or its message exceeds kMaxBodyBytes.
TEST(Messages, SealedLinesCarryTheirNumberSealAndMessage) {
  const Sealed sealed{42, kHex32, "MOVE 3 c3"};
  const auto read = ReadSealed(WriteSealed(sealed));
  ASSERT_TRUE(std::holds_alternative<Sealed>(read));
  EXPECT_EQ(std::get<Sealed>(read), sealed);
  for (const std::string& line : {"42 " + kHex32, "0 " + kHex32 + " ALIVE", "01 " + kHex32 + " ALIVE",
                                 "1 " + kHex32.substr(2) + " ALIVE", "1 " + kHex32 + " " + std::string(kMaxBodyBytes + 1, 'A')})
    EXPECT_TRUE(std::holds_alternative<Refusal>(ReadSealed(line))) << line;
  // The direction and the number are part of what is sealed.
  EXPECT_NE(SealedText("host", 1, "ALIVE"), SealedText("guest", 1, "ALIVE"));
  EXPECT_NE(SealedText("host", 1, "ALIVE"), SealedText("host", 2, "ALIVE"));
}

// 500 moves alternating between a short and a long form need more than one HISTORY line. Each
// written line must fit in kMaxBodyBytes, and the moves read back in order must equal the input.
// No moves give no messages at all.
TEST(Messages, ALongGameGoesInHistoryLinesThatFitAndKeepItsMoves) {
  std::vector<std::string> moves;
  for (int i = 0; i < 500; ++i) moves.push_back(i % 2 ? "a10b12" : "c3");
  const std::vector<Message> history = HistoryMessages(moves);
  EXPECT_GT(history.size(), 1u);
  std::vector<std::string> back;
  for (const Message& m : history) {
    const std::string line = WriteMessage(m);
    EXPECT_LE(line.size(), kMaxBodyBytes);
    const auto read = ReadMessage(line);
    ASSERT_TRUE(std::holds_alternative<Message>(read));
    for (const std::string& move : std::get<Message>(read).moves) back.push_back(move);
  }
  EXPECT_EQ(back, moves);
  EXPECT_TRUE(HistoryMessages({}).empty());
}

// A RateWindow of 3 per 1 s. Takes at +0, +200 and +400 ms fill it, so at +999 ms a fourth is
// refused and Wait says 1 ms, the time until +0 is a full second old. At +1 s the take at +0 no
// longer counts, so a take succeeds. At +1100 ms the window is full again, and Wait says 100 ms,
// until +200 ages out at +1200, when it says 0.
TEST(RateWindow, TakesAtMostSoManyInAnySpanAndSaysWhenTheNextFits) {
  using namespace std::chrono_literals;
  RateWindow window(3, 1s);
  // t0 lies a fixed 100 s after the clock's epoch, so the window's times do not depend on the real
  // clock.
  const auto t0 = RateWindow::Clock::time_point{} + 100s;
  EXPECT_TRUE(window.Take(t0));
  EXPECT_TRUE(window.Take(t0 + 200ms));
  EXPECT_TRUE(window.Take(t0 + 400ms));
  EXPECT_FALSE(window.Take(t0 + 999ms));
  EXPECT_EQ(window.Wait(t0 + 999ms), 1ms);
  EXPECT_TRUE(window.Take(t0 + 1s));
  EXPECT_FALSE(window.Take(t0 + 1100ms));
  EXPECT_EQ(window.Wait(t0 + 1100ms), 100ms);
  EXPECT_EQ(window.Wait(t0 + 1200ms), 0ms);
}

}  // namespace
}  // namespace network
