// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/shell/record_commands.h"

#include <QWidget>
#include <iterator>
#include <utility>


#include "forms/shell/dialogs.h"
#include "forms/shell/program_folder.h"
#include "game/record_files.h"
#include "platform/io_error.h"

namespace forms {

namespace {

// The reasons in the order of record::Fault, as record::ReasonText gives them in English.
const char* const kReasons[] = {
    QT_TRANSLATE_NOOP("forms::RecordCommands", "this is not a Kalmex Bubbles record"),
    QT_TRANSLATE_NOOP("forms::RecordCommands", "this is not plain UTF-8 text"),
    QT_TRANSLATE_NOOP("forms::RecordCommands", "\"%1\" is not a header line (Name: value)"),
    QT_TRANSLATE_NOOP("forms::RecordCommands", "there is no header \"%1\""),
    QT_TRANSLATE_NOOP("forms::RecordCommands", "the header \"%1\" is given twice"),
    QT_TRANSLATE_NOOP("forms::RecordCommands", "\"%1\" is not a board size from 3x3 to 19x12"),
    QT_TRANSLATE_NOOP("forms::RecordCommands", "the moves begin before the board size is given"),
    QT_TRANSLATE_NOOP("forms::RecordCommands", "the starting position \"%1\" does not fit the board"),
    QT_TRANSLATE_NOOP("forms::RecordCommands", "\"%1\" cannot be the player to move here"),
    QT_TRANSLATE_NOOP("forms::RecordCommands", "\"%1\" is not a round number"),
    QT_TRANSLATE_NOOP("forms::RecordCommands", "\"%1\" is not a result"),
    QT_TRANSLATE_NOOP("forms::RecordCommands", "the moves do not lead to the result \"%1\""),
    QT_TRANSLATE_NOOP("forms::RecordCommands", "\"%1\" is not a move line (number, move, colour, player)"),
    QT_TRANSLATE_NOOP("forms::RecordCommands", "the move number \"%1\" is out of turn"),
    QT_TRANSLATE_NOOP("forms::RecordCommands", "\"%1\" is no move on this board"),
    QT_TRANSLATE_NOOP("forms::RecordCommands", "it is not %1's turn"),
    QT_TRANSLATE_NOOP("forms::RecordCommands", "the move %1 is against the rules here"),
    QT_TRANSLATE_NOOP("forms::RecordCommands", "the move %1 comes after the end of the game"),
    QT_TRANSLATE_NOOP("forms::RecordCommands", "the record ends before its last line \"End.\""),
    QT_TRANSLATE_NOOP("forms::RecordCommands", "there is text after \"End.\""),
};
// The table must have one entry for each fault value from 0 to TextAfterEnd. A table that grows or
// shrinks on its own then fails to compile instead of being indexed past its end.
static_assert(std::size(kReasons) == std::size_t(record::Fault::TextAfterEnd) + 1);

// Only a file name. KeptGameFile resolves it through UserFile on each call, so it follows
// ProgramFolderWritable and any overrides set before that call.
constexpr auto kKeptGameName = "last-game.kbrec";

}  // namespace

std::string KeptGameFile() { return UserFile(QString::fromLatin1(kKeptGameName)); }

// kept_ is built from KeptGameFile before the connections are made, so its path is fixed here.
// Each connection has window_ as its context, so it is dropped when the window is destroyed.
RecordCommands::RecordCommands(game::GameInProgress& game, Dialogs& dialogs, QWidget& window,
                               std::function<void(game::GamePlayer&)> chosen)
    : game_(game), dialogs_(dialogs), window_(window), chosen_(std::move(chosen)), kept_(KeptGameFile()) {
  // The kept game follows the game's timeline: written as it changes and when the program
  // ends, forgotten when another game replaces it.
  QObject::connect(&game_, &game::GameInProgress::timelineChanged, &window_, [this] { KeepGame(); });
  QObject::connect(&game_, &game::GameInProgress::closing, &window_, [this] { KeepGame(); });
  QObject::connect(&game_, &game::GameInProgress::gameReplaced, &window_, [this] { kept_.Forget(); });
}

QString RecordCommands::RefusalText(const record::Refusal& refusal) {
  // The fault's numeric value indexes kReasons. tr looks the English text up under the same
  // context that QT_TRANSLATE_NOOP marked it with.
  QString reason = tr(kReasons[std::size_t(refusal.fault)]);
  // Only reasons with a %1 take the refusal's text. For example, "\"%1\" is not a result" with the
  // text X becomes "\"X\" is not a result".
  if (reason.contains(QLatin1String("%1"))) reason = reason.arg(QString::fromStdString(refusal.text));
  // The first arg fills %1 with the line number, and the second fills the next lowest placeholder,
  // %2, with the reason. The reason goes in last, so a percent sign in the refused text is never
  // taken as a placeholder.
  return tr("The record cannot be opened.\n\nLine %1: %2.").arg(refusal.line).arg(reason);
}

void RecordCommands::SaveRecord() {
  // An empty name, as from a cancelled dialog, writes nothing.
  const std::string name = dialogs_.AskRecordFileName(&window_, true);
  if (!name.empty()) game::WriteRecordFile(name, game_.RecordUpToBoard());
}

void RecordCommands::OpenRecord() {
  const std::string name = dialogs_.AskRecordFileName(&window_, false);
  if (!name.empty()) OpenRecordFile(name);
}

void RecordCommands::OpenRecordFile(const std::string& path) {
  // helped is true here: a record the user opens shows its end as a helped game. The kept game in
  // ContinueLastGame passes false.
  Show(game::ReadRecordFile(path), true);
}

void RecordCommands::ContinueLastGame() {
  // With no kept game on offer there is nothing to read.
  if (!CanContinue()) return;
  // A kept game that cannot be read back is told once and offered no more.
  const record::RecordOrRefusal read = kept_.ReadOffered();
  // A refusal has already been told to the user by Show. Forgetting the kept game keeps it from
  // being offered again.
  if (!Show(read, false)) {
    kept_.Forget();
    return;
  }
  // A game of another program that was running at the same time waits its turn.
  if (kept_.Offered()) dialogs_.Tell(&window_, Dialogs::Sign::None, tr("Kalmex Bubbles"), AnotherGameKeptText());
}

QString RecordCommands::AnotherGameKeptText() {
  return tr("Another game is kept too, from a copy of the program that ran at the same time. File > Continue last "
            "game brings it back, and keeps this one in its turn.");
}

bool RecordCommands::Show(const record::RecordOrRefusal& read, bool helped) {
  // get_if gives null when the variant holds a GameRecord, so only a refusal takes this early
  // return.
  if (const auto* refusal = std::get_if<record::Refusal>(&read)) {
    dialogs_.Tell(&window_, Dialogs::Sign::Warning, tr("Error"), RefusalText(*refusal));
    return false;
  }
  const record::GameRecord& played = std::get<record::GameRecord>(read);
  // A player this run does not have (an engine program not started) leaves the colour's
  // player as it is.
  for (const rules::Player colour : {rules::kBlue, rules::kGreen})
    if (game::GamePlayer* player = game::PlayerNamed(game_, game::LastPlayerOf(played, colour))) {
      // Each colour is set only when PlayerNamed finds the recorded player among this run's
      // players, Blue first and then Green.
      game_.SetPlayer(colour, *player);
      // Only Green reaches chosen_, and only with a player whose AnswersOnBoard is false. Blue's
      // player is set without telling.
      if (colour == rules::kGreen && !player->AnswersOnBoard()) chosen_(*player);
    }
  // The record is loaded only after both colours have their players.
  game_.LoadRecord(played, helped);
  return true;
}

void RecordCommands::KeepGame() {
  try {
    // KeepGame runs on every timeline change and on closing, so a file that cannot be written
    // fails here again and again.
    kept_.Keep(game_);
  } catch (const platform::EInOutError& e) {
    // exchange sets the flag and returns its old value. The first failure of the run is told, and
    // every later one returns silently.
    if (std::exchange(keepFailureTold_, true)) return;
    dialogs_.Tell(&window_, Dialogs::Sign::Warning, tr("Kalmex Bubbles"),
                  tr("The game in progress cannot be kept in %1 (%2). If the program ends now, the game cannot be "
                     "continued.")
                      .arg(QString::fromStdString(kept_.Path()), QString::fromStdString(e.what())));
  }
}

}  // namespace forms
