// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A test engine that speaks the engine protocol, playing the first legal move, until it
// misbehaves in the way --mode names:
//   good         never
//   nameless     gives no id name
//   silent       never answers kbp
//   deaf         writes kbpok and readyok at once and never reads its input
//   slow         answers go 3 s late
//   illegal      answers go with a move from a cell it does not hold
//   garbage      answers go with binary garbage
//   unknown      answers go with a line the protocol does not know
//   long-line    answers go with a line of 10,000 characters
//   flood        answers go with info lines without end
//   crash        dies by SIGKILL when asked for its third move (its Nth with --crash-at N)
//   ignore-quit  ignores quit, the end of its input and SIGTERM, and has a child doing the same
//   ignore-stop  as ignore-quit, and never answers go, whether or not told to stop
// Other arguments (a tag for finding the process) are ignored.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "protocol/messages.h"

namespace {

void Say(const std::string& line) { std::cout << line << '\n' << std::flush; }

[[noreturn]] void SleepForever() {
  for (;;) pause();
}

std::string FirstLegalMove(const std::optional<rules::Position>& pos) {
  if (!pos) return "bestmove none";
  const auto moves = rules::LegalMoves(*pos);
  if (moves.empty()) return "bestmove none";
  return protocol::BestMoveLine(*pos, moves[0]);
}

// The answer to `go` in each mode.
void AnswerGo(const std::string& mode, const std::optional<rules::Position>& pos, int goes, int crashAt) {
  if (mode == "ignore-stop") return;
  if (mode == "slow") std::this_thread::sleep_for(std::chrono::seconds(3));
  if (mode == "illegal") return Say("bestmove 0 0 0 0");
  if (mode == "garbage") return Say("\x01\xfe\xff bestmove \x7f");
  if (mode == "unknown") return Say("ready when you are");
  if (mode == "long-line") return Say(std::string(10000, 'x'));
  if (mode == "flood")
    for (;;) Say("info flood");
  if (mode == "crash" && goes == crashAt) raise(SIGKILL);
  Say(FirstLegalMove(pos));
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = "good";
  int crashAt = 3;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--mode") mode = argv[i + 1];
    if (std::string(argv[i]) == "--crash-at") crashAt = std::stoi(argv[i + 1]);
  }
  const bool ignoresQuit = mode == "ignore-quit" || mode == "ignore-stop";
  if (ignoresQuit) {
    signal(SIGTERM, SIG_IGN);
    if (fork() == 0) SleepForever();  // a child that keeps the engine's command line and ignores SIGTERM too
  }
  if (mode == "deaf") {
    Say("kbpok");
    Say("readyok");
    SleepForever();
  }
  std::optional<rules::Position> pos;
  int goes = 0;
  std::string line;
  while (std::getline(std::cin, line)) {
    const auto words = protocol::Words(line);
    if (words.empty()) continue;
    if (words[0] == "kbp" && mode != "silent") {
      if (mode != "nameless") Say("id name misbehaving " + mode);
      Say("kbpok");
    } else if (words[0] == "isready") {
      Say("readyok");
    } else if (words[0] == "position") {
      pos = protocol::ParsePosition({words.begin() + 1, words.end()});
    } else if (words[0] == "go") {
      AnswerGo(mode, pos, ++goes, crashAt);
    } else if (words[0] == "quit" && !ignoresQuit) {
      return 0;
    }
  }
  if (ignoresQuit) SleepForever();
  return 0;
}
