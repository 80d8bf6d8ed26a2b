// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// File > Network game in the main window, in both languages: where it sits in the menu, the
// dialog's checks of what is typed, what a network game refuses while it is on and the title
// that says so, and the game-over window's word for a game with a friend.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "forms/network_game_dialog.h"
#include "game/remote_player.h"
#include "window_fixture.h"

namespace {

constexpr const char* kCode = "K7QP-2MXW-9D3F";

struct Language {
  bool czech;
  const char* item;      // File > Network game
  const char* refusal;   // a command that would replace the game
  const char* waiting;   // the title while the host waits
  const char* friendNote;
};

const Language kLanguages[] = {
    {false, "Network game", "Not during a network game: leave it first (File > Network game).",
     "Kalmex Bubbles - waiting for a friend",
     "This was a network game with a friend, so its result enters no high-score table."},
    {true, "Sitova hra", "Behem sitove hry to nejde: nejprve ji opustte (Soubor > Sitova hra).",
     "Kalmex Bubbles - ceka se na pritele",
     "Byla to sitova hra s pritelem, proto se jeji vysledek nezapise do tabulky nejlepsich vysledku."},
};

class NetworkWindowTest : public WindowsTest {
 protected:
  void SetUp() override {
    // A hosted game is announced on the local network: here, to no bus and no daemon.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/kalmex-bubbles-test-bus");
    WindowsTest::SetUp();
  }

  void Restart(bool czech) {
    EndProgram();
    StartProgram();
    ChooseLanguage(czech);
  }
  static forms::NetworkGameDialog* Dialog() { return Form1->findChild<forms::NetworkGameDialog*>(); }
};

TEST_F(NetworkWindowTest, FileMenuOffersItAfterContinueLastGameKeepingTheOtherItemsInTheirOrder) {
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.item);
    Restart(language.czech);
    QStringList names;
    const QMenu* file = nullptr;
    for (QObject* holder : Action("Newgame1")->associatedObjects())
      if (!file) file = qobject_cast<QMenu*>(holder);
    ASSERT_NE(file, nullptr);
    for (const QAction* action : file->actions())
      if (!action->isSeparator()) names << action->objectName();
    EXPECT_EQ(names, QStringList({"Newgame1", "Savegame1", "Loadgame1", "Saverecord1", "Openrecord1",
                                  "Continuelastgame1", "Networkgame1", "Highscore1", "Exit1"}));
    EXPECT_EQ(Action("Networkgame1")->text(), QString::fromUtf8(language.item));
  }
}

TEST_F(NetworkWindowTest, WhileAGameIsHostedWhatWouldReplaceItIsRefusedWithAWordWhy) {
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.item);
    Restart(language.czech);
    Form1->HostAtOnce(0, kCode);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(Dialog()->isVisible());
    EXPECT_EQ(Form1->windowTitle(), QString::fromUtf8(language.waiting));
    EXPECT_TRUE(Child<QLabel>(Dialog(), "WhereToJoin")->text().contains(kCode));
    const std::size_t ply = Game().RecordPly();
    const QSize board(Game().State().Plane->FSizeX(), Game().State().Plane->FSizeY());
    for (const char* command : {"Newgame1", "Loadgame1", "Openrecord1", "Continuelastgame1", "Review1"}) {
      SCOPED_TRACE(command);
      messages.clear();
      Action(command)->setEnabled(true);  // Continue last game is greyed when nothing is kept
      Action(command)->trigger();
      ASSERT_EQ(messages.size(), 1);
      EXPECT_EQ(messages[0].text, QString::fromUtf8(language.refusal));
    }
    EXPECT_FALSE(OKBottomDlg->isVisible());
    EXPECT_TRUE(fileDialogs.isEmpty());
    EXPECT_EQ(Game().RecordPly(), ply);
    EXPECT_EQ(QSize(Game().State().Plane->FSizeX(), Game().State().Plane->FSizeY()), board);
    EXPECT_FALSE(Action("Redomove1")->isEnabled());

    // Waiting stops: the game is the window's again.
    QTest::mouseClick(Child<QPushButton>(Dialog(), "StopButton"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Form1->windowTitle(), "Kalmex Bubbles");
    messages.clear();
    Action("Newgame1")->trigger();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(OKBottomDlg->isVisible());
    OKBottomDlg->CancelBtnClick();
  }
}

TEST_F(NetworkWindowTest, TheDialogSaysWhatIsWrongWithWhatWasTypedToJoin) {
  ChooseLanguage(false);
  Action("Networkgame1")->trigger();
  ASSERT_NE(Dialog(), nullptr);
  Child<QTabWidget>(Dialog(), "")->setCurrentIndex(1);
  const struct {
    const char* address;
    const char* code;
    const char* problem;
  } cases[] = {
      {"", kCode, "Type the host's address and port, for example 192.168.1.20:5093."},
      {"127.0.0.1", kCode, "Type the host's address and port, for example 192.168.1.20:5093."},
      {"127.0.0.1:70000", kCode, "Type the host's address and port, for example 192.168.1.20:5093."},
      {"127.0.0.1:5093", "K7QP-2MXW", "The join code is twelve letters and digits, as the host shows it."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.address) + " " + c.code);
    Child<QLineEdit>(Dialog(), "Address")->setText(c.address);
    Child<QLineEdit>(Dialog(), "Code")->setText(c.code);
    QTest::mouseClick(Child<QPushButton>(Dialog(), "JoinButton"), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>(Dialog(), "Problem")->text(), c.problem);
    EXPECT_FALSE(Form1->Game().WithFriend());
  }
  // Without a daemon to ask, the list says why it is empty and how to join anyway.
  EXPECT_TRUE(Child<QLabel>(Dialog(), "FoundEmpty")->text().contains("Type the address instead"))
      << Child<QLabel>(Dialog(), "FoundEmpty")->text().toStdString();
  Dialog()->close();
}

TEST_F(NetworkWindowTest, AGameWithAFriendEntersNoTableAndTheGameOverWindowSaysWhy) {
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.item);
    Restart(language.czech);
    game::RemotePlayer friendPlayer;
    Game().SetPlayer(rules::kGreen, friendPlayer);
    GameEnds(10, 39);
    EXPECT_TRUE(Form3->isVisible());
    EXPECT_FALSE(Child<QLineEdit>(Form3, "Edit1")->isVisible());
    EXPECT_FALSE(Child<QLabel>(Form3, "EngineNote")->isVisible());
    EXPECT_FALSE(Child<QLabel>(Form3, "AssistedNote")->isVisible());
    EXPECT_TRUE(Child<QLabel>(Form3, "FriendNote")->isVisible());
    EXPECT_EQ(Child<QLabel>(Form3, "FriendNote")->text(), QString::fromUtf8(language.friendNote));
    Form3->Button1Click();
    Game().SetPlayer(rules::kGreen, Game().Person());
  }
}

}  // namespace
