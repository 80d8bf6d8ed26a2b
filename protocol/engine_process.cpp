// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "protocol/engine_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>
#include <utility>

namespace protocol {

namespace {

void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// A pipe whose ends are closed unless taken.
struct Pipe {
  Pipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw StartError(std::string("no pipe: ") + std::strerror(errno));
    read = fds[0];
    write = fds[1];
  }
  ~Pipe() {
    CloseFd(read);
    CloseFd(write);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  static int Take(int& fd) { return std::exchange(fd, -1); }
  int read = -1, write = -1;
};

// In the child between fork and exec, where only async-signal-safe calls may be made: the pipes
// become standard input and output, the process leads a group of its own and dies with the
// thread that started it, signals are as a freshly started program expects. Never returns.
[[noreturn]] void BecomeEngine(const Pipe& toEngine, const Pipe& fromEngine, int report, pid_t parent,
                               char* const* argv) {
  setpgid(0, 0);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(127);  // the controller was gone before the line above
  // Copied above the standard descriptors first, so that the two dup2 calls cannot overwrite
  // each other's source when the controller's own standard input or output was closed.
  const int in = fcntl(toEngine.read, F_DUPFD_CLOEXEC, 3), out = fcntl(fromEngine.write, F_DUPFD_CLOEXEC, 3);
  if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) {
    const int e = errno;
    if (write(report, &e, sizeof e) < 0) _exit(127);
    _exit(127);
  }
  for (int sig = 1; sig < NSIG; ++sig)
    if (sig != SIGKILL && sig != SIGSTOP) signal(sig, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execvp(argv[0], argv);
  const int e = errno;
  if (write(report, &e, sizeof e) < 0) _exit(127);
  _exit(127);
}

// write() without the SIGPIPE that a pipe with no reader raises, which would end the whole
// controller: the signal is held back for this thread and taken away again if it came.
ssize_t WriteWithoutSigpipe(int fd, const char* data, std::size_t size) {
  sigset_t pipeOnly, old, pending;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  sigpending(&pending);
  const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;
  pthread_sigmask(SIG_BLOCK, &pipeOnly, &old);
  const ssize_t n = write(fd, data, size);
  const int error = errno;
  if (n < 0 && error == EPIPE && !pendingBefore) {
    const timespec zero{};
    sigtimedwait(&pipeOnly, nullptr, &zero);
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  errno = error;
  return n;
}

std::atomic<bool> everyEngineNow{false};

}  // namespace

void StopEveryEngineNow() { everyEngineNow = true; }

EngineProcess::EngineProcess(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) throw StartError("no program given");
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  Pipe toEngine, fromEngine, report;
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ == 0) BecomeEngine(toEngine, fromEngine, report.write, parent, args.data());
  if (pid_ < 0) throw StartError(std::string("cannot start a process: ") + std::strerror(errno));
  in_ = Pipe::Take(toEngine.write);
  out_ = Pipe::Take(fromEngine.read);
  CloseFd(report.write);
  setpgid(pid_, pid_);  // also here, so that the group exists whichever runs first
  // The report pipe closes on exec; an error number comes through it when exec failed.
  int execError = 0;
  ssize_t got;
  do got = read(report.read, &execError, sizeof execError);
  while (got < 0 && errno == EINTR);
  if (got > 0) {
    Stop(std::chrono::milliseconds(0));
    throw StartError("cannot start " + argv[0] + ": " + std::strerror(execError));
  }
  fcntl(in_, F_SETFL, fcntl(in_, F_GETFL) | O_NONBLOCK);
  fcntl(out_, F_SETFL, fcntl(out_, F_GETFL) | O_NONBLOCK);
}

EngineProcess::~EngineProcess() { Stop(); }

bool EngineProcess::Send(std::string_view line) {
  if (in_ < 0) return true;  // its input is gone: the next read finds out why
  unread_.append(line);
  unread_ += '\n';
  Flush();
  return unread_.size() <= kMaxUnread;
}

bool EngineProcess::Flush() {
  while (!unread_.empty() && in_ >= 0) {
    const ssize_t n = WriteWithoutSigpipe(in_, unread_.data(), unread_.size());
    if (n > 0) {
      unread_.erase(0, std::size_t(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      return true;
    } else {
      CloseInput();
    }
  }
  return in_ >= 0;
}

void EngineProcess::CloseInput() {
  CloseFd(in_);
  unread_.clear();
}

EngineProcess::ReadStatus EngineProcess::ReadLine(std::string& line, Clock::time_point deadline,
                                                  const std::atomic<bool>* cancel) {
  constexpr int kLookMs = 10;  // how often the cancel flag and the program's end are looked at
  for (;;) {
    switch (splitter_.Next(line)) {
      case LineSplitter::Status::Line: return ReadStatus::Line;
      case LineSplitter::Status::TooLong: return ReadStatus::TooLong;
      case LineSplitter::Status::NeedMore: break;
    }
    if (out_ < 0) return ReadStatus::Closed;
    if (cancel && cancel->load()) return ReadStatus::Cancelled;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || everyEngineNow) return ReadStatus::Timeout;
    pollfd fds[2] = {{out_, POLLIN, 0}, {in_, POLLOUT, 0}};
    const nfds_t count = unread_.empty() || in_ < 0 ? 1 : 2;
    const int wait = int(std::min<long long>(left, kLookMs));
    if (poll(fds, count, wait) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
    }
    if (count == 2 && fds[1].revents != 0) Flush();
    if (fds[0].revents == 0) continue;
    char buffer[4096];
    const ssize_t n = read(out_, buffer, sizeof buffer);
    if (n > 0) splitter_.Feed(std::string_view(buffer, std::size_t(n)));
    else if (n == 0 || (errno != EAGAIN && errno != EINTR)) CloseFd(out_);
  }
}

bool EngineProcess::ExitedWithin(std::chrono::milliseconds wait) {
  constexpr int kLookMs = 5;
  const Clock::time_point until = Clock::now() + wait;
  for (;;) {
    siginfo_t info{};
    // WNOWAIT leaves the exited engine unreaped, so its process group cannot be reused
    // before the group is killed.
    if (waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_) return true;
    if (Clock::now() >= until || everyEngineNow) return false;
    // What it still writes is read and dropped, so that it is neither blocked on writing nor
    // ended by a closed pipe.
    pollfd fd{out_, POLLIN, 0};
    if (out_ >= 0 && poll(&fd, 1, kLookMs) > 0) {
      char buffer[4096];
      const ssize_t n = read(out_, buffer, sizeof buffer);
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) CloseFd(out_);
    } else if (out_ < 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(kLookMs));
    }
  }
}

void EngineProcess::Stop(std::chrono::milliseconds grace) {
  if (stopped_ || pid_ <= 0) return;
  stopped_ = true;
  Send("quit");
  CloseInput();
  if (!ExitedWithin(grace)) {
    kill(-pid_, SIGTERM);
    kill(pid_, SIGTERM);
    ExitedWithin(grace);
  }
  CloseFd(out_);
  // Whatever the engine left running in its group goes too.
  kill(-pid_, SIGKILL);
  kill(pid_, SIGKILL);
  while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
  }
}

std::string EngineProcess::HowItEnded() {
  if (!stopped_) return {};
  if (WIFEXITED(status_)) return "exited with status " + std::to_string(WEXITSTATUS(status_));
  if (WIFSIGNALED(status_))
    return "was killed by signal " + std::to_string(WTERMSIG(status_)) + " (" + sigdescr_np(WTERMSIG(status_)) + ")";
  return "ended";
}

}  // namespace protocol
