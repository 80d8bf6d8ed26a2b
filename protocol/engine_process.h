// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An engine program running as a child process, reached through two pipes: lines to its
// standard input, lines from its standard output (its standard error is the controller's).
// Nothing here ever blocks without a deadline: both pipes are non-blocking and waited on
// with poll(), what the engine does not read yet is kept back, and a line is never longer
// than kMaxLineLength.
//
// The engine runs in a process group of its own, so that stopping it reaches whatever it
// started too; it is killed by the kernel if the thread that started it ends first (so start
// it from a thread that lives as long as it does), and Stop or the destructor end it for good:
// quit, then SIGTERM, then SIGKILL, each after a short grace, and the exit is collected.
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/line_splitter.h"

namespace protocol {

using Clock = std::chrono::steady_clock;

// How long an engine has to end by itself after `quit`, and again after SIGTERM.
constexpr std::chrono::milliseconds kStopGrace{500};

// For the program's end: from now on, no wait on any engine lasts (a read times out at once,
// Stop gives no grace), so whatever is still stopping an engine kills its group at once.
void StopEveryEngineNow();

// The engine program could not be started; what() says why.
class StartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EngineProcess {
 public:
  enum class ReadStatus { Line, Timeout, Cancelled, Closed, TooLong };

  // Starts the program argv[0] (looked up on the PATH when it holds no slash) with the
  // other words as its arguments. Throws StartError.
  explicit EngineProcess(const std::vector<std::string>& argv);
  ~EngineProcess();
  EngineProcess(const EngineProcess&) = delete;
  EngineProcess& operator=(const EngineProcess&) = delete;

  pid_t Pid() const { return pid_; }

  // Sends a line (the newline is added): what the pipe does not take now is kept and written
  // while ReadLine waits. False when the engine's input is closed or it has left more than
  // kMaxUnread bytes unread.
  bool Send(std::string_view line);
  static constexpr std::size_t kMaxUnread = 64 * 1024;

  // Waits for the engine's next line until the deadline, or until `cancel` is set (looked at
  // every few milliseconds), writing what Send kept back meanwhile. Closed when the engine
  // closed its output (it has exited, most likely); TooLong when the line passed
  // kMaxLineLength.
  ReadStatus ReadLine(std::string& line, Clock::time_point deadline, const std::atomic<bool>* cancel = nullptr);

  // Ends the engine: sends `quit`, closes its input, and gives it `grace` to exit; then
  // SIGTERM to its process group and `grace` again; then SIGKILL to the group. Collects its
  // exit status. Does nothing the second time.
  void Stop(std::chrono::milliseconds grace = kStopGrace);
  // How the engine ended, once stopped or found gone: "exited with status 3", "was killed by
  // signal 11 (Segmentation fault)"; empty while it runs.
  std::string HowItEnded();

 private:
  // Writes what is kept back as far as the pipe takes it; false if the engine's input is gone.
  bool Flush();
  // Whether the engine has exited (without collecting its status), waiting at most `wait`.
  bool ExitedWithin(std::chrono::milliseconds wait);
  void CloseInput();

  pid_t pid_ = -1;
  int in_ = -1;   // the engine's standard input, our end
  int out_ = -1;  // the engine's standard output, our end
  std::string unread_;  // lines sent that the engine's input did not take yet
  LineSplitter splitter_;
  bool stopped_ = false;
  int status_ = 0;  // as waitpid gives it, once stopped
};

}  // namespace protocol
