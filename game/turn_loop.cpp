// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/turn_loop.h"

#include "engine/animation.h"
#include "engine/play_plane.h"

namespace game {

TurnLoop::TurnLoop(engine::GameState& game, const Seats& seats, const platform::Bitmap& picture, QObject* parent,
                   std::function<void(const GamePlayer&)> asking, std::function<void(rules::Cell)> press)
    : QObject(parent), game_(game), seats_(seats), picture_(picture), asking_(std::move(asking)), press_(std::move(press)) {
  Timer1.setObjectName(QStringLiteral("Timer1"));
  Timer2.setObjectName(QStringLiteral("Timer2"));
  Timer3.setObjectName(QStringLiteral("Timer3"));
  Timer1.setInterval(20);
  Timer1.setTimerType(Qt::PreciseTimer);
  Timer2.setInterval(100);
  Timer2.setTimerType(Qt::PreciseTimer);
  Timer3.setInterval(1000);
  Timer3.setSingleShot(true);
  connect(&Timer1, &QTimer::timeout, this, &TurnLoop::Timer1Timer);
  connect(&Timer2, &QTimer::timeout, this, &TurnLoop::Timer2Timer);
  connect(&Timer3, &QTimer::timeout, this, &TurnLoop::Timer3Timer);
  Timer2.start();
}

TurnLoop::~TurnLoop() { Stop(); }

void TurnLoop::Start() {
  // Both timers start together, so that every fifth game step and a pulse share one wake-up.
  pacer_.Start();
  Timer2.start();
}

void TurnLoop::Stop() {
  pacer_.Stop();
  Timer2.stop();
  Timer3.stop();
  computer_.Abandon();
}

void TurnLoop::Abandon() { computer_.Abandon(); }

void TurnLoop::Hold(Holder by, bool held) {
  const auto bit = static_cast<unsigned>(by);
  holders_ = held ? holders_ | bit : holders_ & ~bit;
}

// The player to move is asked only on its own turn: a player that answers through the board
// never is, and none is while the loop waits.
bool TurnLoop::ComputerToMove() const { return !Waiting() && game_.Plane && !seats_.OnBoard(game_.Plane->FPlayer()); }

// The game loop.
void TurnLoop::Timer1Timer() {
  if (!pacer_.CatchingUp())
    tickLog_.Mark(!game_.AllIdle       ? TickLog::Found::Animation
                  : computer_.Busy()   ? TickLog::Found::ComputerTurn
                                       : TickLog::Found::Rest);
  if (!game_.Plane || computer_.Busy()) return;
  const int steps = StepsPerBeat(animations_);
  for (int step = 0; step < steps && game_.Plane; ++step) {
    game_.Plane->Tick();
    // The computer is asked in the step that brings the board to rest, as with one step a
    // beat; and steps of a resting board would change nothing.
    if (game_.AllIdle && (ComputerToMove() || engine::BoardRests(game_))) break;
  }
  emit pictureChanged(false);
  if (game_.AllIdle && ComputerToMove()) ComputerMove();
  emit commandsChanged();
  pacer_.AfterStep();
}

int TurnLoop::QuietSteps() const {
  if (!game_.Plane) return engine::kForever;
  // With the computer to move it is asked at every step, and draws anew even when it finds
  // no move; its pause keeps the loop awake too.
  if (computer_.Busy() || ComputerToMove()) return 0;
  if (!picture_.Dirty().Empty()) return 0;  // drawn by a click, to be shown by the next step
  return QuietBeats(engine::QuietSteps(game_), animations_);
}

void TurnLoop::Timer2Timer() {
  if (PulsesShown(animations_)) engine::StartRandomPulse(game_);
}

void TurnLoop::ComputerMove() {
  stepping_ = false;
  const std::uint64_t ticket = computer_.Begin();
  GamePlayer& player = seats_.Of(game_.Plane->FPlayer());
  asking_(player);
  player.Ask(ticket, game_, [this](std::uint64_t t, const std::optional<rules::Move>& move) { ComputerChose(t, move); });
}

void TurnLoop::ComputerChose(std::uint64_t ticket, const std::optional<rules::Move>& move) {
  if (!move) {
    computer_.GiveUp(ticket);
    return;
  }
  if (!game_.Plane || !computer_.Chosen(ticket, *move)) return;
  const rules::Cell from = game_.Plane->Shape().From(*move);
  game_.Plane->Click(from.X, from.Y);
  emit pictureChanged(true);
  emit commandsChanged();
  // The selection stays on screen for a second; the game steps wait meanwhile.
  Timer3.start();
}

// The end of the computer's pause.
void TurnLoop::Timer3Timer() {
  const auto choice = computer_.FinishPause();
  // A new or loaded game may have replaced the position during the pause: the move goes on
  // only while the computer's selection still stands, so that a stale click never selects a
  // bubble of the other player's.
  if (!choice || !game_.Plane) return;
  engine::TPlayPlane& board = *game_.Plane;
  const rules::Cell from = board.Shape().From(*choice), to = board.Shape().To(*choice);
  if (!board.FSelected() || seats_.OnBoard(board.FPlayer()) || board.FSelX() != from.X || board.FSelY() != from.Y)
    return;
  press_(to);
  emit pictureChanged(true);
  emit commandsChanged();
}

}  // namespace game
