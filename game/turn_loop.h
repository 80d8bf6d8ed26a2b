// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The turn loop: the board's steps on the game timer (Timer1, 20 ms, sleeping through steps
// that show nothing), the random pulses (Timer2, 100 ms), and the move of a player that is
// asked, whichever seat it sits in: its choice, the selection shown, the one-second pause
// (Timer3) and the second click. While held (by the language chooser, by the review) no player
// is asked; a game no person plays may also be paused, and stepped a move at a time.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/game_state.h"
#include "game/animation_pace.h"
#include "game/computer_turn.h"
#include "game/game_loop_pacer.h"
#include "game/seats.h"
#include "game/tick_log.h"
#include "platform/bitmap.h"
#include "rules/types.h"

namespace game {

class TurnLoop : public QObject {
  Q_OBJECT
 public:
  // `asking` learns which player is about to be asked; `press` makes the second click of a
  // chosen move, as a person's press would make it.
  TurnLoop(engine::GameState& game, const Seats& seats, const platform::Bitmap& picture, QObject* parent,
           std::function<void(const GamePlayer&)> asking, std::function<void(rules::Cell)> press);
  ~TurnLoop() override;

  // The game loop with the pulses, from the first game until Close.
  void Start();
  void Stop();
  // The move under way is dropped where it stands: a choice still to come for it is refused.
  void Abandon();

  // The player to move is asked for its move, on a board that rests.
  bool ComputerToMove() const;
  // Who holds the loop; no player is asked while any of them does.
  enum class Holder : unsigned { LanguageChooser = 1, Review = 2 };
  void Hold(Holder by, bool held);
  bool Held() const { return holders_ != 0; }
  // While paused, a game no person plays waits; Step lets its next move through.
  void Pause(bool paused) { paused_ = paused; }
  bool Paused() const { return paused_; }
  void Step() { stepping_ = true; }

  // From the choice to the second click, pause included.
  bool Busy() const { return computer_.Busy(); }
  ComputerTurn::Stage Stage() const { return computer_.Current(); }
  bool Pausing() const { return Timer3.isActive(); }
  // A player's turn was begun and its answer is awaited.
  bool Choosing() const { return computer_.Current() == ComputerTurn::Stage::Choosing; }

  void SetAnimations(Animations animations) { animations_ = animations; }
  Animations AnimationsShown() const { return animations_; }
  int QuietSteps() const;
  bool Running() const { return pacer_.Running(); }
  bool Dozing() const { return pacer_.Dozing(); }

  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();

 signals:
  // The picture has changed: show it at once (`now`) or with the next paint.
  void pictureChanged(bool now);
  void commandsChanged();

 private:
  void ComputerMove();
  // No player may be asked now.
  bool Waiting() const { return Held() || (paused_ && !stepping_ && !seats_.PersonPlays()); }
  void ComputerChose(std::uint64_t ticket, const std::optional<rules::Move>& move);

  engine::GameState& game_;
  const Seats& seats_;
  const platform::Bitmap& picture_;
  std::function<void(const GamePlayer&)> asking_;
  std::function<void(rules::Cell)> press_;
  unsigned holders_ = 0;  // of Holder
  bool paused_ = false;
  bool stepping_ = false;  // one move goes through the pause

  // Children under their classic names, so that a test can find them.
  QTimer Timer1{this};  // the game loop, 20 ms (sleeps through steps that show nothing)
  QTimer Timer2{this};  // random pulses, 100 ms, on the same beats as Timer1
  QTimer Timer3{this};  // the computer's pause, 1000 ms

  ComputerTurn computer_;
  Animations animations_ = Animations::AsDesigned;
  TickLog tickLog_;
  GameLoopPacer pacer_{Timer1, [this] { Timer1Timer(); }, [this] { return QuietSteps(); },
                       [this] { return !game_.Plane || engine::BoardRests(game_); }};
};

}  // namespace game
