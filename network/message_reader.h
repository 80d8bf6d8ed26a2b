// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The messages of the network game (docs/NETWORK.md), read and written the same way by both
// sides, without Qt. Reading takes a line as it came from the other computer: anything that is
// not exactly a message of the protocol is refused with the reason. A sealed line carries a
// message after its sequence number and its seal; the seal itself is checked by the connection.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "network/line_reader.h"
#include "rules/types.h"

namespace network {

inline constexpr int kProtocolVersion = 1;
inline constexpr std::string_view kGreetingWord = "KALMEX-BUBBLES";
// The longest message a sealed line carries: room is left for the sequence number and the seal.
inline constexpr std::size_t kMaxBodyBytes = kMaxLineBytes - 64;
inline constexpr int kMaxNameCharacters = 40;
inline constexpr int kMaxReasonCharacters = 100;
// The most moves a game sent whole may have; far beyond any game played.
inline constexpr int kMaxGameMoves = 100000;
inline constexpr int kMaxRound = 999999;
// Hexadecimal digits: a salt or a nonce (128 bits), a proof (256 bits), a seal (128 bits).
inline constexpr std::size_t kNonceDigits = 32;
inline constexpr std::size_t kProofDigits = 64;
inline constexpr std::size_t kSealDigits = 32;

enum class Kind : std::uint8_t {
  Greeting,     // host: KALMEX-BUBBLES 1 <salt> <nonce>
  Hello,        // guest: HELLO <nonce> <proof> (proves the join code)
  Resume,       // guest: RESUME <nonce> <proof> (proves the last session's resume token)
  Welcome,      // host: WELCOME <proof>
  Denied,       // host: DENIED <what> (code, resume), then it closes
  Busy,         // host: BUSY (a guest plays already), then it closes
  Name,         // NAME <text>
  Game,         // host: GAME <C>x<R> <board> <to move> <round> <guest's colour> <moves>
  History,      // host: HISTORY <move> <move> ...
  Move,         // MOVE <number> <move>
  TakeBack,     // TAKEBACK <moves kept>
  TakeBackYes,  // TAKEBACK-YES
  TakeBackNo,   // TAKEBACK-NO
  Alive,        // ALIVE
  Leave,        // LEAVE [reason]
};

struct Message {
  Kind kind = Kind::Alive;
  int version = 0;                 // Greeting; for another version nothing else is read
  std::string salt;                // Greeting
  std::string nonce;               // Greeting, Hello, Resume
  std::string proof;               // Hello, Resume, Welcome
  std::string text;                // Name, Leave: plain text; Denied: a word
  int columns = 0;                 // Game
  int rows = 0;                    // Game
  std::string board;               // Game: as a record's "Start" header writes it
  rules::Player toMove = rules::kBlue;       // Game
  rules::Player guestColour = rules::kGreen; // Game
  int round = 0;                   // Game
  int number = 0;                  // Game: the moves its history holds; Move: the move's number;
                                   // TakeBack: how many moves stay
  std::vector<std::string> moves;  // History: one or more; Move: one
  bool operator==(const Message&) const = default;
};

// Why a line was refused.
enum class Fault : std::uint8_t {
  NotText,    // bytes that are no UTF-8 text, or a control character
  Unknown,    // a first word that names no message
  Malformed,  // a known message with words that do not fit it
};
struct Refusal {
  Fault fault = Fault::Malformed;
  std::string word;  // the message's first word, when it is short printable ASCII
  bool operator==(const Refusal&) const = default;
};

// The first word of a message of the kind: "MOVE".
std::string_view KindWord(Kind kind);
std::variant<Message, Refusal> ReadMessage(std::string_view line);
std::string WriteMessage(const Message& message);
// "line is not text", "unknown message XYZ", "malformed MOVE": for logs and tests.
std::string Describe(const Refusal& refusal);

// A line after the proofs: its number in its direction (from 1), the seal over the direction,
// the number and the message, and the message.
struct Sealed {
  std::uint64_t sequence = 0;
  std::string seal;
  std::string body;
  bool operator==(const Sealed&) const = default;
};
std::variant<Sealed, Refusal> ReadSealed(std::string_view line);
std::string WriteSealed(const Sealed& sealed);
// What a seal is made over: who sends, the line's number and the message.
std::string SealedText(std::string_view sender, std::uint64_t sequence, std::string_view body);

// The moves of a game in as few HISTORY messages as fit within kMaxBodyBytes each.
std::vector<Message> HistoryMessages(const std::vector<std::string>& moves);

// The number of characters (code points) of UTF-8 text.
int CharacterCount(std::string_view text);

}  // namespace network
