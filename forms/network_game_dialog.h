// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// File > Network game: host a game for a friend at another computer, or join one, found on
// the local network or typed as an address. Hosting, the dialog then shows what the friend
// needs (the addresses, the port and the join code) until the friend is in; joining, it waits
// for the host's answer. A game that cannot begin is told here, and the dialog stays for
// another try.
#include <QDialog>
#include <functional>

#include "game/network_game.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace network {
class GameBrowser;
}

namespace forms {

class SpinEdit;

class NetworkGameDialog : public QDialog {
  Q_OBJECT
 public:
  // `gameOnBoard` gives the game on the board, for a host that continues it.
  NetworkGameDialog(game::NetworkGame& network, std::function<network::SharedGame()> gameOnBoard, QWidget* parent);
  ~NetworkGameDialog() override;

  // Straight to waiting (the command line hosts or joins at once).
  void Hosting();
  void Joining(const QString& address);

 protected:
  void reject() override;  // Escape and the close box stop waiting
  void changeEvent(QEvent* event) override;

 private:
  QWidget* BuildHost();
  QWidget* BuildJoin();
  QWidget* BuildWaiting();
  void Host();
  void Join();
  void ShowPage(int page);
  void ShowFound();
  void PickFound();
  void ShowWhereToJoin();
  void Failed(const QString& why);
  void RetranslateUi();

  game::NetworkGame& network_;
  std::function<network::SharedGame()> gameOnBoard_;
  network::GameBrowser* browser_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QTabWidget* ways_ = nullptr;
  QLabel* problem_ = nullptr;  // why the last try failed
  // Host
  QLabel* sizeLabel_ = nullptr;
  SpinEdit* columns_ = nullptr;
  SpinEdit* rows_ = nullptr;
  QLabel* colourLabel_ = nullptr;
  QComboBox* colour_ = nullptr;
  QLabel* hostNameLabel_ = nullptr;
  QLineEdit* hostName_ = nullptr;
  QCheckBox* continueBoard_ = nullptr;
  QPushButton* hostButton_ = nullptr;
  // Join
  QLabel* foundLabel_ = nullptr;
  QListWidget* found_ = nullptr;
  QLabel* foundEmpty_ = nullptr;
  QLabel* addressLabel_ = nullptr;
  QLineEdit* address_ = nullptr;
  QLabel* codeLabel_ = nullptr;
  QLineEdit* code_ = nullptr;
  QLabel* joinNameLabel_ = nullptr;
  QLineEdit* joinName_ = nullptr;
  QPushButton* joinButton_ = nullptr;
  // Waiting
  QLabel* waitingText_ = nullptr;
  QLabel* whereToJoin_ = nullptr;
  QLabel* refused_ = nullptr;  // the last connection refused, and why
  QPushButton* stopButton_ = nullptr;
  QString joiningAddress_;
};

// The name a player goes by unless they type another: the user's login name.
QString DefaultPlayerName();

}  // namespace forms
