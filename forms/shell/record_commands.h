// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The File menu's record commands (Save record, Open record, Continue last game) and the
// game kept in the user's data folder so that none is lost when the program ends.
#include <QCoreApplication>
#include <functional>
#include <string>

#include "game/game_in_progress.h"
#include "game/kept_game.h"
#include "record/record_file.h"

class QWidget;

namespace forms {

class Dialogs;

// The file the game in progress is kept in: beside the program or in the user's data folder,
// as the score table.
std::string KeptGameFile();

class RecordCommands {
  Q_DECLARE_TR_FUNCTIONS(forms::RecordCommands)

 public:
  // `chosen` learns the computer a record puts on Green, to show it in the strength menu.
  RecordCommands(game::GameInProgress& game, Dialogs& dialogs, QWidget& window,
                 std::function<void(game::GamePlayer&)> chosen);

  void SaveRecord();
  void OpenRecord();
  // Opens a record file: its end shows as a helped game, the players as recorded. A file that
  // is not a record is refused with its line and the reason, and the game goes on untouched.
  void OpenRecordFile(const std::string& path);
  // Brings back the game kept by an earlier run, its players and level included: of the
  // games of several copies of the program, the one played last, telling that another waits.
  void ContinueLastGame();
  bool CanContinue() const { return kept_.Offered(); }

  // Why a record is refused, in the language shown.
  static QString RefusalText(const record::Refusal& refusal);
  // After Continue last game, when the game of another copy of the program is kept as well.
  static QString AnotherGameKeptText();

 private:
  // Puts the record's game on the board with its players; false, with the user told why, for
  // a refusal.
  bool Show(const record::RecordOrRefusal& read, bool helped);
  // Keeps the game as it stands; a failure is told once a run.
  void KeepGame();

  game::GameInProgress& game_;
  Dialogs& dialogs_;
  QWidget& window_;
  std::function<void(game::GamePlayer&)> chosen_;
  game::KeptGame kept_;
  bool keepFailureTold_ = false;
};

}  // namespace forms
