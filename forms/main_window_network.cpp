// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's side of a game with a friend at another computer: File > Network game,
// the questions the friend puts (taking back), the friend's leaving, and the commands refused
// while such a game is on.
#include <QTimer>

#include "forms/accessibility/spoken_notice.h"
#include "forms/main_window.h"
#include "forms/network_game_dialog.h"
#include "forms/shell/dialogs.h"

namespace forms {

// The checks run in order: no network game gives the plain title; a connection gives the friend's
// name; a joining side with no name yet says it is joining; a hosting side with no name says it
// waits for a friend; otherwise a known friend is not connected now, for either side, and the
// title names them.
void TForm1::ShowNetworkTitle() {
  const QString title = tr("Kalmex Bubbles");
  const QString name = network_.FriendName();
  if (!network_.On()) setWindowTitle(title);
  else if (network_.Connected()) setWindowTitle(tr("%1 - network game with %2").arg(title, name));
  else if (!network_.Hosting() && name.isEmpty()) setWindowTitle(tr("%1 - joining a network game").arg(title));
  else if (name.isEmpty()) setWindowTitle(tr("%1 - waiting for a friend").arg(title));
  else setWindowTitle(tr("%1 - waiting for %2").arg(title, name));
}

// Every change of the network game's state refreshes the title through the first five connections;
// these use Qt's default connection type, while the handlers below are queued.
void TForm1::WireNetworkGame() {
  connect(&network_, &game::NetworkGame::begun, this, &TForm1::ShowNetworkTitle);
  connect(&network_, &game::NetworkGame::waiting, this, &TForm1::ShowNetworkTitle);
  connect(&network_, &game::NetworkGame::started, this, &TForm1::ShowNetworkTitle);
  connect(&network_, &game::NetworkGame::friendGone, this, &TForm1::ShowNetworkTitle);
  connect(&network_, &game::NetworkGame::failed, this, &TForm1::ShowNetworkTitle);
  // Questions wait until the connection's own handling has returned: a dialog's event loop
  // must not run inside it.
  connect(&network_, &game::NetworkGame::started, this, [this](bool replaced, const QString& why) {
    // Screen readers hear of the join, whatever else the signal carries.
    notice_->Say(tr("%1 has joined the network game.").arg(network_.FriendName()));
    // Only when the signal reports `replaced` is its `why` text shown to the user.
    if (replaced) dialogs_.Tell(this, Dialogs::Sign::None, tr("Network game"), why);
    // The move menu is refreshed because a network game is now under way.
    UpdateMoveMenu();
  }, Qt::QueuedConnection);
  // The answer goes back to the friend whether the user agrees or cancels.
  connect(&network_, &game::NetworkGame::takeBackAsked, this, [this] {
    const bool yes = dialogs_.AskOkCancel(this, tr("Network game"),
                                          tr("%1 asks to take back the last move. Agree?").arg(network_.FriendName()));
    network_.AnswerTakeBack(yes);
  }, Qt::QueuedConnection);
  // The menu is refreshed first, for either answer; only a refusal is told to the user.
  connect(&network_, &game::NetworkGame::takeBackAnswered, this, [this](bool yes) {
    UpdateMoveMenu();
    if (!yes)
      dialogs_.Tell(this, Dialogs::Sign::None, tr("Network game"),
                    tr("%1 did not agree to take back the move.").arg(network_.FriendName()));
  }, Qt::QueuedConnection);
  // The queued call reaches FriendGone only after the title connection above has run for the same
  // signal.
  connect(&network_, &game::NetworkGame::friendGone, this, &TForm1::FriendGone, Qt::QueuedConnection);
  // The menu is refreshed on any failure, so it no longer offers what the lost game allowed.
  connect(&network_, &game::NetworkGame::failed, this, [this](const QString& why) {
    UpdateMoveMenu();
    // The dialog, when up, shows it itself.
    if (!networkDialog_) dialogs_.Tell(this, Dialogs::Sign::Warning, tr("Network game"), why);
  }, Qt::QueuedConnection);
}

void TForm1::FriendGone(const QString& why) {
  // The call is queued, so by now the user may have left or the friend may have come back; then
  // there is nothing to ask.
  if (!network_.On() || network_.Connected()) return;
  const QString name = network_.FriendName();
  notice_->Say(why);
  QString text =
      why + QStringLiteral("\n\n") +
      (network_.Hosting()
           ? tr("The game stays on the board. Play on against the computer now? Cancel waits for %1 to join again.")
           : tr("The game stays on the board. Play on against the computer now? Cancel waits while the game "
                "tries to reach %1 again."))
          .arg(name);
  // The code may be a new one by now (too many wrong tries): the friend needs it to come back.
  if (network_.Hosting())
    text += QStringLiteral("\n\n") + tr("The join code is now %1.").arg(network_.Connection()->Code());
  // OK hands the game to the computer through PlayOnWithout; Cancel leaves the network game
  // waiting as it is.
  if (dialogs_.AskOkCancel(this, tr("Network game"), text)) network_.PlayOnWithout();
  UpdateMoveMenu();
}

// The lambda reads the board each time it is called, so the dialog gets the game as it stands when
// Host is pressed, not when the dialog opened.
NetworkGameDialog* TForm1::OpenNetworkDialog() {
  auto* dialog = new NetworkGameDialog(
      network_, [this] { return game::SharedGameOf(game_.RecordUpToBoard()); }, this);
  // The dialog deletes itself on close, and the QPointer then reads null; Networkgame1Click and
  // the `failed` handler rely on that.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setModal(true);
  networkDialog_ = dialog;
  connect(dialog, &QDialog::finished, this, &TForm1::UpdateMoveMenu);
  connect(dialog, &QDialog::finished, this, &TForm1::ShowNetworkTitle);
  dialog->show();
  return dialog;
}

void TForm1::Networkgame1Click() {
  // A dialog already up is raised instead of opening a second one.
  if (networkDialog_) return networkDialog_->raise();
  if (!network_.On()) {
    OpenNetworkDialog();
    return;
  }
  const QString name = network_.FriendName();
  // A friend who is known, connected or by name, is named in the question; otherwise no friend has
  // joined yet.
  const QString text =
      network_.Connected() || !name.isEmpty()
          ? tr("Leave the network game with %1? The game stays on the board, and the computer plays on for %1.").arg(name)
          : tr("Stop waiting for a friend to join?");
  if (dialogs_.AskOkCancel(this, tr("Network game"), text)) network_.Leave();
  // The title and menu are refreshed whether or not the user agreed.
  ShowNetworkTitle();
  UpdateMoveMenu();
}

void TForm1::HostAtOnce(quint16 port, const QString& code, bool continueBoard) {
  network::HostSettings settings;
  settings.port = port;
  settings.code = code;
  settings.name = DefaultPlayerName();
  // Without `continueBoard`, an empty SharedGame is passed, so HostSettings' own defaults decide
  // the new game.
  settings.game = continueBoard ? game::SharedGameOf(game_.RecordUpToBoard()) : network::SharedGame{};
  network_.Host(settings);
  OpenNetworkDialog()->Hosting();
}

void TForm1::JoinAtOnce(const QString& address, const QString& code) {
  const auto where = network::ParseAddress(address);
  network::JoinSettings settings;
  // An address that does not parse is not refused here: the whole text goes on as the host, with
  // port 0, and network_.Join receives it.
  settings.host = where ? where->first : address;
  settings.port = where ? where->second : 0;
  settings.code = code;
  settings.name = DefaultPlayerName();
  network_.Join(settings);
  OpenNetworkDialog()->Joining(address);
}

// It returns true after telling the user, so the caller drops its command.
bool TForm1::RefusedInNetworkGame() {
  if (!network_.On()) return false;
  dialogs_.Tell(this, Dialogs::Sign::None, tr("Network game"),
                tr("Not during a network game: leave it first (File > Network game)."));
  return true;
}

void TForm1::Undomove1Click() {
  if (!network_.On()) return game_.Undo();
  // The request is announced, and the menu refreshed, only when AskTakeBack returns true.
  if (network_.AskTakeBack()) {
    notice_->Say(tr("%1 is asked to take back the move.").arg(network_.FriendName()));
    UpdateMoveMenu();
  }
}

}  // namespace forms
