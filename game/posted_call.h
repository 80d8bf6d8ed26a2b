// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a worker thread hands a result to an object on the window thread: a call queued to the
// object, which Qt runs on the object's own thread and drops if the object is gone by then.
#include <QMetaObject>
#include <QObject>
#include <mutex>
#include <utility>

namespace game {

// Held while a call is posted, and taken again before the call runs. Qt's event queue already
// runs a call after it was posted, but it orders the two with locks the thread sanitizer cannot
// see (futexes inside a library not built for it); this lock shows the sanitizer the same order,
// so what the call carries is not reported as shared unguarded. It is uncontended: one short
// hold on each side of a call, a few calls a move.
std::mutex& PostingLock();

// Runs `call` on `receiver`'s thread once its event loop gets to it.
template <typename Call>
void PostTo(QObject* receiver, Call call) {
  const std::lock_guard<std::mutex> posting(PostingLock());
  QMetaObject::invokeMethod(
      receiver,
      [call = std::move(call)]() mutable {
        { const std::lock_guard<std::mutex> posted(PostingLock()); }
        call();
      },
      Qt::QueuedConnection);
}

}  // namespace game
