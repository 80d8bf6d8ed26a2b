// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "protocol/engine_client.h"

#include "protocol/messages.h"

namespace protocol {

namespace {

EngineProcess StartProcess(const std::vector<std::string>& argv) {
  // A start failure becomes an EngineFailure, the one error the client's callers see.
  try {
    return EngineProcess(argv);
  } catch (const StartError& e) {
    throw EngineFailure(std::string("could not be started: ") + e.what());
  }
}

// For example, 1500 becomes "1500 ms".
std::string Milliseconds(std::chrono::milliseconds ms) { return std::to_string(ms.count()) + " ms"; }

// The text after the first `count` words of a line.
std::string_view TextAfterWords(std::string_view line, int count) {
  // Each round skips spaces and then a word. For "id name  Big Bubble" with count 2, `at` ends
  // just after "name", and the result is "Big Bubble" with its inner space kept.
  std::size_t at = 0;
  for (int i = 0; i < count; ++i) {
    at = line.find_first_not_of(' ', at);
    at = at == std::string_view::npos ? line.size() : std::min(line.find(' ', at), line.size());
  }
  const std::size_t start = line.find_first_not_of(' ', at);
  return start == std::string_view::npos ? std::string_view() : line.substr(start);
}

}  // namespace

std::vector<std::string> SplitCommand(std::string_view command) {
  std::vector<std::string> argv;
  for (std::string_view word : Words(command)) argv.emplace_back(word);
  return argv;
}

std::string ProgramFileName(const std::vector<std::string>& argv) {
  if (argv.empty()) return {};
  // Anything up to the last slash is cut, so "/usr/games/kbe" gives "kbe". A bare name stays as it
  // is.
  const std::size_t slash = argv[0].rfind('/');
  return slash == std::string::npos ? argv[0] : argv[0].substr(slash + 1);
}

EngineClient::EngineClient(const std::vector<std::string>& argv, ClientSettings settings)
    : settings_(std::move(settings)), process_(StartProcess(argv)), name_(ProgramFileName(argv)) {}

void EngineClient::Send(std::string_view line) {
  // The line is logged before it is sent, so a send that fails still shows in the log.
  if (settings_.log) settings_.log('>', line);
  if (!process_.Send(line)) Fail("does not read its input");
}

void EngineClient::Fail(const std::string& what) {
  // The engine is stopped before the throw, so it does not outlive the conversation.
  process_.Stop(settings_.grace);
  throw EngineFailure(what);
}

void EngineClient::ProtocolError(std::string_view line) { Fail("wrote a protocol error: " + Quoted(line)); }

std::optional<std::string> EngineClient::Await(std::string_view answer, Clock::time_point deadline,
                                               std::chrono::milliseconds allowed, const std::atomic<bool>* cancel) {
  // The count of info lines starts afresh for each answer awaited.
  int infos = 0;
  std::string line;
  for (;;) {
    switch (process_.ReadLine(line, deadline, cancel)) {
      case EngineProcess::ReadStatus::Line: break;
      case EngineProcess::ReadStatus::Cancelled: return std::nullopt;
      // Fail never returns, so these cases do not fall through.
      case EngineProcess::ReadStatus::Timeout:
        Fail("did not answer " + std::string(answer) + " within " + Milliseconds(allowed));
      case EngineProcess::ReadStatus::TooLong:
        Fail("wrote a line longer than " + std::to_string(kMaxLineLength) + " characters");
      case EngineProcess::ReadStatus::Closed:
        process_.Stop(settings_.grace);
        Fail("closed its output and " + process_.HowItEnded());
    }
    if (settings_.log) settings_.log('<', line);
    // A line is checked before it is split into words.
    if (!IsPrintableAscii(line)) Fail("wrote garbage: " + Quoted(line));
    const std::vector<std::string_view> words = Words(line);
    // Any line that is not info, an empty one included, is the answer. Checking it is left to the
    // caller.
    if (words.empty() || words[0] != "info") return line;
    // With a limit of 1000, the 1001st info line fails.
    if (++infos > kMaxInfoLines)
      Fail("wrote more than " + std::to_string(kMaxInfoLines) + " info lines before its " + std::string(answer));
  }
}

void EngineClient::Expect(std::string_view answer, std::chrono::milliseconds allowed) {
  // With no cancel flag, Await either returns a line or throws, so `line` always holds a value
  // here.
  const auto line = Await(answer, Clock::now() + allowed, allowed, nullptr);
  // Anything but the exact answer, extra words included, is a protocol error.
  if (*line != answer) ProtocolError(*line);
}

bool EngineClient::Greet(const std::atomic<bool>* cancel) {
  Send("kbp");
  // One deadline covers all the id lines, so a stream of them cannot stretch the greeting.
  const Clock::time_point deadline = Clock::now() + settings_.greetingTimeout;
  for (;;) {
    const auto line = Await("kbpok", deadline, settings_.greetingTimeout, cancel);
    if (!line) return false;
    if (*line == "kbpok") return true;
    const std::vector<std::string_view> words = Words(*line);
    // Only `id name` and `id author` may come before kbpok.
    if (words.size() < 2 || words[0] != "id" || (words[1] != "name" && words[1] != "author")) ProtocolError(*line);
    const std::string_view text = TextAfterWords(*line, 2);
    // An empty name leaves the program's file name.
    if (words[1] == "author") author_ = text;
    else if (!text.empty()) name_ = text;
  }
}

// Waiting for readyok means the engine has handled newgame before a position is sent.
void EngineClient::NewGame() {
  Send("newgame");
  Send("isready");
  Expect("readyok", settings_.greetingTimeout);
}

std::optional<rules::Move> EngineClient::AwaitBestMove(const rules::Position& pos, Clock::time_point deadline,
                                                       std::chrono::milliseconds allowed,
                                                       const std::atomic<bool>* cancel) {
  const auto line = Await("bestmove", deadline, allowed, cancel);
  if (!line) return std::nullopt;
  const std::vector<std::string_view> words = Words(*line);
  // Info lines were skipped by Await, so any other word here breaks the protocol.
  if (words.size() < 2 || words[0] != "bestmove") ProtocolError(*line);
  const auto move = ParseBestMove(pos, words);
  // ParseBestMove returning nothing means the move is not legal in `pos`.
  if (!move) Fail("answered an illegal move: " + Quoted(*line));
  return move;
}

std::optional<rules::Move> EngineClient::Go(const rules::Position& pos, int movetimeMs, const std::atomic<bool>* cancel) {
  Send(PositionLine(pos));
  Send("go movetime " + std::to_string(movetimeMs));
  // For movetime 1000 and the default margin of 500, the engine gets 1500 ms.
  const std::chrono::milliseconds allowed = std::chrono::milliseconds(movetimeMs) + settings_.margin;
  const auto move = AwaitBestMove(pos, Clock::now() + allowed, allowed, cancel);
  if (move) return move;
  // After a cancel, the engine must still answer, or its late bestmove would be read as the reply
  // to the next command.
  Send("stop");
  // No cancel flag here, so a missing answer within the margin fails the engine. The move read is
  // dropped.
  AwaitBestMove(pos, Clock::now() + settings_.margin, settings_.margin, nullptr);
  return std::nullopt;
}

}  // namespace protocol
