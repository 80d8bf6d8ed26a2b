// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's standard keys in the main window: each opens its command in either language,
// none is shown in the menus or taken from a key the game already uses, and none works while
// a secondary window keeps the main window disabled.
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTest>
#include <functional>
#include <map>

#include "forms/new_game_dialog.h"
#include "forms/rules_window.h"
#include "window_fixture.h"

namespace {

class StandardKeysTest : public WindowsTest, public ::testing::WithParamInterface<bool> {};

struct KeyCase {
  const char* name;
  QKeySequence keys;
  std::function<bool(const QStringList& commands, const QStringList& exitQuestions)> opened;
  std::function<void()> dismiss;  // puts the main window back as it was
};

std::vector<KeyCase> KeyCases() {
  return {
      {"Ctrl+N: the new-game dialog", QKeySequence(Qt::CTRL | Qt::Key_N),
       [](const QStringList&, const QStringList&) { return OKBottomDlg->isVisible(); },
       [] { QTest::mouseClick(Child<QPushButton>(OKBottomDlg, "CancelBtn"), Qt::LeftButton); }},
      {"Ctrl+O: load", QKeySequence(Qt::CTRL | Qt::Key_O),
       [](const QStringList& commands, const QStringList&) { return commands == QStringList{"load"}; }, [] {}},
      {"Ctrl+S: save", QKeySequence(Qt::CTRL | Qt::Key_S),
       [](const QStringList& commands, const QStringList&) { return commands == QStringList{"save"}; }, [] {}},
      {"Ctrl+Q: the exit question", QKeySequence(Qt::CTRL | Qt::Key_Q),
       [](const QStringList&, const QStringList& questions) { return questions.size() == 1; }, [] {}},
      {"F1: the rules", QKeySequence(Qt::Key_F1), [](const QStringList&, const QStringList&) { return Form5->isVisible(); },
       [] { QTest::mouseClick(Child<QPushButton>(Form5, "Button1"), Qt::LeftButton); }},
  };
}

TEST_P(StandardKeysTest, EachKeyOpensItsCommandInEitherLanguage) {
  ASSERT_NO_FATAL_FAILURE(ChooseLanguage(GetParam()));
  exitAnswer = false;
  for (const KeyCase& c : KeyCases()) {
    SCOPED_TRACE(c.name);
    fileDialogs.clear();
    exitQuestions.clear();
    ASSERT_TRUE(Form1->isEnabled());
    QTest::keySequence(Form1, c.keys);
    EXPECT_TRUE(c.opened(fileDialogs, exitQuestions));
    c.dismiss();
    EXPECT_TRUE(Form1->isVisible());
  }
}

TEST_P(StandardKeysTest, NoKeyWorksWhileASecondaryWindowIsUp) {
  ASSERT_NO_FATAL_FAILURE(ChooseLanguage(GetParam()));
  Action("Highscore1")->trigger();  // the high-score table disables the main window
  ASSERT_FALSE(Form1->isEnabled());
  Form1->activateWindow();  // even should the main window be the active one
  for (const KeyCase& c : KeyCases()) {
    SCOPED_TRACE(c.name);
    QTest::keySequence(Form1, c.keys);
    EXPECT_FALSE(c.opened(fileDialogs, exitQuestions));
  }
  EXPECT_FALSE(OKBottomDlg->isVisible());
  EXPECT_FALSE(Form5->isVisible());
}

INSTANTIATE_TEST_SUITE_P(EnglishAndCzech, StandardKeysTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Czech" : "English"; });

// Every key of the main window does one thing: the menus' keys, the standard keys and the
// board's keys. The menus show only their own keys.
class MainWindowKeysTest : public WindowsTest {};

TEST_F(MainWindowKeysTest, EveryKeyOfTheMainWindowHasOneUseAndTheMenusShowTheirOwnKeys) {
  std::map<QKeySequence, QStringList> uses;
  for (const QAction* action : Form1->findChildren<QAction*>())
    for (const QKeySequence& keys : action->shortcuts()) uses[keys].append(action->text());
  const auto standard = Form1->findChildren<QShortcut*>();
  ASSERT_EQ(standard.size(), 5);
  for (const QShortcut* shortcut : standard) uses[shortcut->key()].append("standard " + shortcut->key().toString());
  for (const int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
    uses[QKeySequence(key)].append("board");
  for (const auto& [keys, users] : uses) EXPECT_EQ(users.size(), 1) << keys.toString().toStdString() << ": " << users.join(", ").toStdString();
  for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::CTRL | Qt::Key_O),
                                   QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::Key_Q),
                                   QKeySequence(Qt::Key_F1)})
    EXPECT_EQ(uses.count(keys), 1u) << keys.toString().toStdString();
  // What the menus show: the first key of each item.
  EXPECT_EQ(Action("Newgame1")->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(Action("Exit1")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
  for (const QAction* item : {Action("Savegame1"), Action("Loadgame1"), Action("Gamerules1")})
    EXPECT_TRUE(item->shortcut().isEmpty()) << item->text().toStdString();
}

}  // namespace
