// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "protocol/engine_session.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace protocol {

namespace {

// The threads of ended sessions, still stopping their engines. A thread is joined once it has
// finished (when the next one comes), or at the program's end, after every engine has been
// told to go at once.
class EndedSessions {
 public:
  struct Ended {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  void Add(Ended ended) {
    const std::lock_guard<std::mutex> guard(lock_);
    for (auto it = ended_.begin(); it != ended_.end();) {
      if (!it->finished->load()) {
        ++it;
        continue;
      }
      it->thread.join();
      it = ended_.erase(it);
    }
    ended_.push_back(std::move(ended));
  }
  ~EndedSessions() {
    StopEveryEngineNow();
    const std::lock_guard<std::mutex> guard(lock_);
    for (Ended& ended : ended_) ended.thread.join();
  }

 private:
  std::mutex lock_;
  std::vector<Ended> ended_;
};

EndedSessions& Ended() {
  static EndedSessions ended;
  return ended;
}

}  // namespace

class EngineSession::Conversation {
 public:
  Conversation(std::vector<std::string> argv, ClientSettings settings, int movetimeMs, Callbacks callbacks)
      : argv_(std::move(argv)),
        settings_(std::move(settings)),
        movetimeMs_(movetimeMs),
        callbacks_(std::move(callbacks)) {}

  // The session's thread, from the engine's start to its end.
  void Run();
  void End() {
    {
      // Taken first, so that a callback being called finishes before the session is gone.
      const std::lock_guard<std::mutex> telling(tellLock_);
      const std::lock_guard<std::mutex> guard(lock_);
      ending_ = true;
      cancel_ = true;
    }
    wake_.notify_all();
  }
  void NewGame() {
    const std::lock_guard<std::mutex> guard(lock_);
    newGame_ = true;
  }
  void Ask(std::uint64_t ticket, const rules::Position& pos) {
    {
      const std::lock_guard<std::mutex> guard(lock_);
      pending_ = Question{ticket, pos};
    }
    wake_.notify_all();
  }
  void Cancel() {
    // Taken first, so that an answer being passed on is through before Cancel returns, and
    // none is passed on after.
    const std::lock_guard<std::mutex> telling(tellLock_);
    const std::lock_guard<std::mutex> guard(lock_);
    pending_.reset();
    cancel_ = true;
  }
  const std::shared_ptr<std::atomic<bool>>& Finished() const { return finished_; }

 private:
  struct Question {
    std::uint64_t ticket;
    rules::Position position;
  };
  // Starts and greets the engine; false when the session ended meanwhile.
  bool Start();
  void Answer(const Question& q, bool newGame);
  // Calls back, unless the session has ended.
  template <typename Call>
  void Tell(Call&& call) {
    const std::lock_guard<std::mutex> telling(tellLock_);
    if (!ending_) call();
  }
  void Failed(std::uint64_t ticket, const EngineFailure& e) {
    client_.reset();
    Tell([&] { callbacks_.failed(ticket, e.what()); });
  }

  const std::vector<std::string> argv_;
  const ClientSettings settings_;
  const int movetimeMs_;
  const Callbacks callbacks_;

  std::mutex tellLock_;  // held while calling back, and while the session ends
  std::mutex lock_;      // guards the three below
  std::condition_variable wake_;
  std::optional<Question> pending_;
  bool newGame_ = false;
  std::atomic<bool> ending_{false};
  std::atomic<bool> cancel_{false};  // for the question taken up last

  std::unique_ptr<EngineClient> client_;  // the session thread's own
  std::shared_ptr<std::atomic<bool>> finished_ = std::make_shared<std::atomic<bool>>(false);
};

EngineSession::EngineSession(std::vector<std::string> argv, ClientSettings settings, int movetimeMs,
                             Callbacks callbacks)
    : conversation_(std::make_shared<Conversation>(std::move(argv), std::move(settings), movetimeMs,
                                                   std::move(callbacks))),
      // The thread keeps the conversation for as long as it runs, past the session's end.
      thread_([conversation = conversation_] { conversation->Run(); }) {}

EngineSession::~EngineSession() {
  conversation_->End();
  Ended().Add({std::move(thread_), conversation_->Finished()});
}

void EngineSession::NewGame() { conversation_->NewGame(); }

void EngineSession::Ask(std::uint64_t ticket, const rules::Position& pos) { conversation_->Ask(ticket, pos); }

void EngineSession::Cancel() { conversation_->Cancel(); }

bool EngineSession::Conversation::Start() {
  client_ = std::make_unique<EngineClient>(argv_, settings_);
  if (!client_->Greet(&ending_)) return false;
  const std::string name = client_->Name();
  Tell([&] { callbacks_.greeted(name); });
  return true;
}

void EngineSession::Conversation::Answer(const Question& q, bool newGame) {
  try {
    // A new engine hears of a new game first too.
    if (!client_) {
      if (!Start()) return;
      newGame = true;
    }
    if (newGame) client_->NewGame();
    if (const auto move = client_->Go(q.position, movetimeMs_, &cancel_))
      // A cancel that came after the engine program answered still holds.
      Tell([&] {
        if (!cancel_) callbacks_.answered(q.ticket, *move);
      });
  } catch (const EngineFailure& e) {
    Failed(q.ticket, e);
  }
}

void EngineSession::Conversation::Run() {
  try {
    Start();
  } catch (const EngineFailure& e) {
    Failed(0, e);
  }
  bool newGame = true;
  for (;;) {
    std::optional<Question> question;
    {
      std::unique_lock<std::mutex> guard(lock_);
      wake_.wait(guard, [this] { return ending_ || pending_; });
      if (ending_) break;
      question = std::exchange(pending_, std::nullopt);
      newGame = std::exchange(newGame_, false) || newGame;
      cancel_ = false;
    }
    Answer(*question, std::exchange(newGame, false));
  }
  if (client_) client_->Quit();
  client_.reset();
  *finished_ = true;
}

}  // namespace protocol
