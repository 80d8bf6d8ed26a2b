// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The secondary windows: game over and high score, the new-game dialog, the rules window, the
// About box and the language chooser.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpontaneKeyEvent>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "engine/play_plane.h"
#include "engine/score_table.h"
#include "engine/status.h"
#include "forms/about_box.h"
#include "forms/game_over_window.h"
#include "forms/high_score_window.h"
#include "forms/language_chooser.h"
#include "forms/new_game_dialog.h"
#include "forms/review_window.h"
#include "forms/rules_window.h"
#include "forms/shell/record_commands.h"
#include "forms/spin_edit.h"
#include "forms/turn_indicator_window.h"
#include "platform/io_error.h"
#include "tests/platform/pixel_check.h"
#include "window_fixture.h"


namespace {

::testing::AssertionResult SamePicture(const platform::Bitmap& got, const platform::Bitmap& want) {
  // Sizes are compared first, so the pixel check below only runs when both bitmaps have the same
  // extent; otherwise the failure reports the size that came back.
  if (got.Width() != want.Width() || got.Height() != want.Height())
    return ::testing::AssertionFailure() << "size " << got.Width() << "x" << got.Height();
  // PixelsMatch receives a function that returns the wanted colour at each point, and its
  // assertion result becomes this helper's result.
  return platform::checks::PixelsMatch(got, [&](int x, int y) { return want.Pixel(x, y); });
}

// Builds a table in which every slot holds the default record. It is the expected table whenever
// nothing should have been stored, and it is also the starting point for a hand-made Score.dat.
engine::TScoreTable DefaultTable() {
  engine::TScoreTable table;
  table.fill(engine::DefaultScoreRecord());
  return table;
}

// Adds file helpers on top of WindowsTest. The program reads Score.dat and the rules files from
// the fixture's folder, and the tests here write, remove or replace those files to see what the
// windows read and store.
class SecondaryWindowsTest : public WindowsTest {
 protected:
  // Resolves a bare file name inside the fixture's temporary folder.
  QString FilePath(const QString& name) const { return QDir(folder.path()).filePath(name); }
  // The path the program itself uses for the Normal-level score table, taken from Form1 rather
  // than spelled out here.
  QString ScoreFile() const { return QString::fromStdString(Form1->ScoreFilePath(computer::Level::Normal)); }
  // Truncates and writes the file. An ASSERT inside a void helper only returns from the helper, so
  // a caller that must stop on failure wraps the call in ASSERT_NO_FATAL_FAILURE.
  void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(FilePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The QFile is closed when it goes out of scope, so the bytes are on disk before the caller
    // goes on.
    file.write(bytes);
  }
};

// ---- game over and high score ----

struct WinCase {
  // Final bubble counts handed to GameEnds for Blue and Green.
  int blue, green;
  // Text that Label2 of the game-over window must show.
  const char* message;
  // Index of the ImageList1 frame that the game-over picture must equal.
  int frame;
  // Name prefilled in Edit1, which is stored unchanged because the test clicks OK without typing.
  const char* name;
  // Expected value of Form1->Winner(), compared as a byte.
  std::uint8_t winner;
  // Percent and score expected for the stored top record and in row 1 of the high-score grid.
  int percent, score;
};

// One run of the game-over test per WinCase in the instantiation below.
class GameOverWinTest : public SecondaryWindowsTest, public ::testing::WithParamInterface<WinCase> {};

// Counts the times a window turns enabled or disabled.
struct EnabledChanges : QObject {
  // Number of EnabledChange events that reached the watched window.
  int count = 0;
  // The filter only watches: it returns false so every event still reaches the window. The bool
  // comparison adds one per EnabledChange and zero otherwise.
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::EnabledChange;
    return false;
  }
};

TEST_P(GameOverWinTest, AnnouncesTheWinnerStoresTheResultAndListsIt) {
  const WinCase& c = GetParam();
  Form1->show();
  // Ends the game with the given counts, which brings up Form3 over a disabled main window.
  GameEnds(c.blue, c.green);

  ASSERT_TRUE(Form3->isVisible());
  EXPECT_FALSE(Form1->isEnabled());
  EXPECT_EQ(Child<QLabel>(Form3, "Label1")->text(), "Game Over");
  // Label1 must be centred: its x is half of the width left over. For example, a 300-pixel window
  // with a 100-pixel label gives x 100.
  EXPECT_EQ(Child<QLabel>(Form3, "Label1")->x(), (Form3->width() - Child<QLabel>(Form3, "Label1")->width()) / 2);
  EXPECT_EQ(Child<QLabel>(Form3, "Label2")->text(), c.message);
  EXPECT_TRUE(Child<QLabel>(Form3, "Image1")->isVisible());
  // The winner's picture must equal the chosen ImageList1 frame pixel for pixel.
  EXPECT_TRUE(SamePicture(Form3->Image1Picture(), Form1->Lists().ImageList1.Frame(c.frame)));
  EXPECT_TRUE(Child<QLineEdit>(Form3, "Edit1")->isEnabled());
  EXPECT_EQ(Child<QLineEdit>(Form3, "Edit1")->text(), c.name);
  EXPECT_EQ(Form1->Winner(), c.winner);

  // The filter is installed only after the game is over, so it counts changes caused by the click
  // alone.
  EnabledChanges changes;
  Form1->installEventFilter(&changes);
  QTest::mouseClick(Child<QPushButton>(Form3, "Button1"), Qt::LeftButton);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_FALSE(Form3->isVisible());
  ASSERT_TRUE(Form2->isVisible());
  EXPECT_FALSE(Form1->isEnabled());
  // Form1 must stay disabled across the hand-over from Form3 to Form2. Enabling and then disabling
  // it again would show up here as two events.
  EXPECT_EQ(changes.count, 0) << "not even enabled for a moment between the two windows";

  // The first result after a fresh file sorts to the top; the file holds the sorted table.
  const engine::TScoreRecord& top = Form1->ScoreTable()[0];
  // The stored name is the prefilled one, because Edit1 was left as it came.
  EXPECT_EQ(engine::DecodeName(top), c.name);
  EXPECT_EQ(engine::DisplayedPercent(top), c.percent);
  EXPECT_EQ(engine::DisplayedScore(top), c.score);
  // Reading the file back gives the table held in memory, so what was written is the sorted table.
  EXPECT_EQ(engine::LoadScoreTable(Form1->ScoreFilePath(computer::Level::Normal)), Form1->ScoreTable());
  // Cell takes column, then row. Row 0 holds the headers and row 1 the new top record, while row 2
  // is still a default slot that shows "Empty".
  EXPECT_EQ(Form2->Cell(0, 1), c.name);
  EXPECT_EQ(Form2->Cell(1, 1), QString::number(c.percent));
  EXPECT_EQ(Form2->Cell(2, 1), QString::number(c.score));
  EXPECT_EQ(Form2->Cell(0, 2), "Empty");

  // Return on the window itself must reach its OK, which hides Form2 and enables the main window.
  QTest::keyClick(Form2, Qt::Key_Return);  // Enter presses the high-score window's OK
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_TRUE(Form1->isEnabled());
}

// Example for the first case: 25 against 24 gives Blue 25/49, which is 51.02, cut to 51. In the
// second case Blue's 24/49 is 48.97, cut to 48, so Green gets 100 - 48 = 52. With 1 against 2,
// Blue's 33 leaves Green 67. The score column expects the winner's count.
INSTANTIATE_TEST_SUITE_P(
    Results, GameOverWinTest,
    ::testing::Values(WinCase{25, 24, "Blue is winner !!", 0, "Player 1", rules::kBlue, 51, 25},
                      WinCase{24, 25, "Green is winner !!", 24, "Player 2", rules::kGreen, 52, 25},
                      // Green's share is 100 minus Blue's share cut down, so it rounds up.
                      WinCase{1, 2, "Green is winner !!", 24, "Player 2", rules::kGreen, 67, 2},
                      WinCase{2, 1, "Blue is winner !!", 0, "Player 1", rules::kBlue, 66, 2}),
    [](const ::testing::TestParamInfo<WinCase>& param) {
      // Gives each case a readable name, such as Blue25Green24.
      return "Blue" + std::to_string(param.param.blue) + "Green" + std::to_string(param.param.green);
    });

TEST_F(SecondaryWindowsTest, ADrawStoresNothingButRewritesTheScoreFile) {
  // Green wins first so that the draw's kept name "Player 2" and winner kGreen can be told apart
  // from a fresh start.
  GameEnds(3, 5);  // Green wins first: the draw must keep its name and winner
  GameEnds(12, 12);
  EXPECT_EQ(Child<QLabel>(Form3, "Label2")->text(), "It's a draw !!");
  // A draw shows no bubble and disables the name box.
  EXPECT_FALSE(Child<QLabel>(Form3, "Image1")->isVisible());
  EXPECT_FALSE(Child<QLineEdit>(Form3, "Edit1")->isEnabled());
  EXPECT_EQ(Child<QLineEdit>(Form3, "Edit1")->text(), "Player 2");
  EXPECT_EQ(Form1->Winner(), rules::kGreen);

  // The file is removed before OK, so its reappearance proves that a draw still writes the table.
  ASSERT_TRUE(QFile::remove(ScoreFile()));
  QTest::mouseClick(Child<QPushButton>(Form3, "Button1"), Qt::LeftButton);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_TRUE(Form2->isVisible());
  // Nothing was added: the in-memory table is still all default records.
  EXPECT_EQ(Form1->ScoreTable(), DefaultTable());
  // Size expected of the file holding the default table.
  EXPECT_EQ(QFileInfo(ScoreFile()).size(), 286);
  // Row 1 shows 0 percent, because no record was filled in.
  EXPECT_EQ(Form2->Cell(1, 1), "0");

  // The next win shows the bubble and takes a name again.
  Form2->Button1Click();
  // A Blue win after the draw must show the bubble and enable the box again, prefilled with Blue's
  // name.
  GameEnds(4, 1);
  EXPECT_TRUE(Child<QLabel>(Form3, "Image1")->isVisible());
  EXPECT_TRUE(Child<QLineEdit>(Form3, "Edit1")->isEnabled());
  EXPECT_EQ(Child<QLineEdit>(Form3, "Edit1")->text(), "Player 1");
}

TEST_F(SecondaryWindowsTest, AnEmptyNameIsRefusedAndNothingIsStored) {
  GameEnds(25, 24);
  // An empty name is what the OK handler refuses.
  Child<QLineEdit>(Form3, "Edit1")->clear();
  // The file is removed first, so its absence afterwards shows that nothing was written.
  ASSERT_TRUE(QFile::remove(ScoreFile()));
  QTest::mouseClick(Child<QPushButton>(Form3, "Button1"), Qt::LeftButton);
  // The refusal is a single message box with this text.
  EXPECT_EQ(MessageTexts(), QStringList{"Enter your name !!!"});
  // The game-over window stays up and the high-score window never opens, so the player can type a
  // name and press OK again.
  EXPECT_TRUE(Form3->isVisible());
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_FALSE(Form1->isEnabled());
  EXPECT_EQ(Form1->ScoreTable(), DefaultTable());
  EXPECT_FALSE(QFile::exists(ScoreFile()));
}

TEST_F(SecondaryWindowsTest, ANameOfTwentyCharactersIsStoredWholeAndTheBoxTakesNoMore) {
  GameEnds(25, 24);
  Child<QLineEdit>(Form3, "Edit1")->clear();
  // Twenty-six letters typed leave only the first twenty: the box holds at most twenty characters.
  QTest::keyClicks(Child<QLineEdit>(Form3, "Edit1"), "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(Child<QLineEdit>(Form3, "Edit1")->text(), "abcdefghijklmnopqrst");
  // Czech letters survive the 8-bit name of the record.
  const QString name = QStringLiteral("Příliš žluťoučký kůň");  // 20 characters
  // setText is cut to twenty characters as well, so the limit applies to text set from code, not
  // just to keystrokes.
  Child<QLineEdit>(Form3, "Edit1")->setText(name + "xyz");
  EXPECT_EQ(Child<QLineEdit>(Form3, "Edit1")->text(), name);
  Form3->Button1Click();
  // The Czech name comes back whole from the record, and the grid shows it the same way.
  EXPECT_EQ(QString::fromStdString(engine::DecodeName(Form1->ScoreTable()[0])), name);
  EXPECT_EQ(Form2->Cell(0, 1), name);
}

TEST_F(SecondaryWindowsTest, AFailedScoreWriteIsReportedAndTheGameOverWindowStays) {
  GameEnds(25, 24);
  // A folder in the score file's place can't be replaced by a file.
  ASSERT_TRUE(QFile::remove(ScoreFile()));
  // A directory now sits where the score file belongs, so the program's write of the file must
  // fail.
  ASSERT_TRUE(QDir().mkdir(ScoreFile()));
  // Called directly, the handler lets EInOutError escape.
  EXPECT_THROW(Form3->Button1Click(), platform::EInOutError);

  // Clicked through the button, the same failure is caught and passed to the report hook once,
  // with no exception reaching the test.
  QTest::mouseClick(Child<QPushButton>(Form3, "Button1"), Qt::LeftButton);  // the button reports it
  EXPECT_EQ(reported.size(), 1);
  // After the failed write, Form3 stays up, Form2 stays hidden and the main window stays disabled.
  EXPECT_TRUE(Form3->isVisible());
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_FALSE(Form1->isEnabled());
}

TEST_F(SecondaryWindowsTest, TheHighScoreWindowFromTheMenuShowsTheTableReadAtStart) {
  engine::TScoreTable table = DefaultTable();
  // This damaged record sits in row 2 of the grid, which the loop below expects to show "-2".
  table[1].Score = engine::ScrambleWord(300);  // a damaged record shows below zero
  // Slot 10 gets a zeroed name byte. The grid shows only rows 1 to 10, which hold slots 0 to 9, so
  // this slot never appears.
  table[10].PlayerName[0] = 0;                 // the working slot is never shown
  QByteArray bytes;
  // Each record is serialised with ToBytes and appended, giving the byte layout of the score file.
  for (const engine::TScoreRecord& record : table) {
    const auto recordBytes = record.ToBytes();
    bytes.append(reinterpret_cast<const char*>(recordBytes.data()), qsizetype(recordBytes.size()));
  }
  // The program is stopped before the file is written and started again afterwards, so the table
  // comes from this file at start-up.
  EndProgram();
  ASSERT_NO_FATAL_FAILURE(WriteFile("Score.dat", bytes));
  StartProgram();
  // Both the damaged record and the working slot are loaded exactly as written.
  ASSERT_EQ(Form1->ScoreTable(), table);
  Form1->show();
  Action("Highscore1")->trigger();
  ASSERT_TRUE(Form2->isVisible());
  EXPECT_FALSE(Form1->isEnabled());
  EXPECT_EQ(Form2->Cell(0, 0), "Player name");
  EXPECT_EQ(Form2->Cell(1, 0), "Percents (%)");
  EXPECT_EQ(Form2->Cell(2, 0), "Score");
  for (int row = 1; row <= 10; ++row) {
    EXPECT_EQ(Form2->Cell(0, row), "Empty") << row;
    EXPECT_EQ(Form2->Cell(1, row), "0") << row;
    EXPECT_EQ(Form2->Cell(2, row), row == 2 ? "-2" : "0") << row;
  }
  // Eleven rows: one for the headers and ten for the records.
  EXPECT_EQ(Child<QTableWidget>(Form2, "StringGrid1")->rowCount(), 11);
}

// ---- closing any secondary window ----

TEST_F(SecondaryWindowsTest, ClosingASecondaryWindowEnablesTheMainWindow) {
  // A rules file exists, so opening the rules window reports nothing; the end of the test checks
  // that nothing was reported.
  WriteFile("rules_en.txt", "Rules");
  struct Case {
    const char* name;
    QWidget* window;
    std::function<void()> open;
  };
  // Each case opens one secondary window from the main window. The game-over window comes from a
  // game ended at 2 to 1.
  const Case cases[] = {
      {"new game", OKBottomDlg, [] { Action("Newgame1")->trigger(); }},
      {"high score", Form2, [] { Action("Highscore1")->trigger(); }},
      {"rules", Form5, [] { Action("Gamerules1")->trigger(); }},
      {"about", AboutBox, [] { Action("About1")->trigger(); }},
      {"game over", Form3, [] { GameEnds(2, 1); }},
  };
  Form1->show();
  // The same windows are reused case after case, so the main window must be enabled again after
  // each close, or the next open would start from a disabled state.
  for (const Case& c : cases) {
    c.open();
    ASSERT_TRUE(c.window->isVisible()) << c.name;
    EXPECT_FALSE(Form1->isEnabled()) << c.name;
    // close() returns true when the window accepted being closed.
    EXPECT_TRUE(c.window->close()) << c.name;
    EXPECT_FALSE(c.window->isVisible()) << c.name;
    EXPECT_TRUE(Form1->isEnabled()) << c.name;
  }
  // Closing the game-over window with its close box stores nothing and opens no high-score window.
  EXPECT_FALSE(Form2->isVisible());  // closing the game-over window stores and shows nothing
  EXPECT_TRUE(reported.isEmpty());
}

TEST_F(SecondaryWindowsTest, TheAboutBoxOkHidesItAndEnablesTheMainWindow) {
  Form1->show();
  Action("About1")->trigger();
  // Esc must leave the About box open, because no button in it cancels.
  QTest::keyClick(AboutBox, Qt::Key_Escape);  // no cancel button: Esc does nothing
  EXPECT_TRUE(AboutBox->isVisible());
  // Return presses OK, which hides the box and enables the main window.
  QTest::keyClick(AboutBox, Qt::Key_Return);
  EXPECT_FALSE(AboutBox->isVisible());
  EXPECT_TRUE(Form1->isEnabled());
}

// ---- new game dialog ----

// Replaces what a spin edit holds by typing, as a user does.
void Type(forms::SpinEdit* box, const QString& text) {
  // Clears first, so the typed text replaces the old value rather than being added to it, and each
  // key goes through the box's input check as a user's would.
  box->clear();
  QTest::keyClicks(box, text);
}

TEST_F(SecondaryWindowsTest, TheFirstNewGameIsFiveByFiveWithAPersonPlayingGreen) {
  Form1->show();
  const engine::GameState& game = Game().State();
  // The fixture starts with the computer playing Green, so the defaults checked below are the
  // dialog's own and not carried over.
  ASSERT_TRUE(ComputerPlaysGreen());
  // The turn is shown as Green's, so the Blue status colour and indicator after the new game prove
  // the display was reset.
  engine::ShowTurn(BoardState(), rules::kGreen);
  // An end of turn or game pending from the old board must not reach the new one.
  BoardState().TurnFinished = true;
  BoardState().GameOverPending = true;

  Action("Newgame1")->trigger();
  ASSERT_TRUE(OKBottomDlg->isVisible());
  EXPECT_FALSE(Form1->isEnabled());
  // The dialog opens with 5 by 5 and Human for Green.
  EXPECT_EQ(Child<forms::SpinEdit>(OKBottomDlg, "SpinEdit1")->text(), "5");
  EXPECT_EQ(Child<forms::SpinEdit>(OKBottomDlg, "SpinEdit2")->text(), "5");
  EXPECT_TRUE(Child<QRadioButton>(OKBottomDlg, "RadioButton1")->isChecked());
  EXPECT_FALSE(Child<QRadioButton>(OKBottomDlg, "RadioButton2")->isChecked());

  // Return in a size box presses OK.
  QTest::keyClick(Child<forms::SpinEdit>(OKBottomDlg, "SpinEdit1"), Qt::Key_Return);  // Enter presses OK
  EXPECT_FALSE(OKBottomDlg->isVisible());
  EXPECT_TRUE(Form1->isEnabled());
  // RadioButton1 (Human) was left checked, so afterwards the computer no longer plays Green.
  EXPECT_FALSE(ComputerPlaysGreen());
  EXPECT_EQ(game.Plane->FSizeX(), 5);
  EXPECT_EQ(game.Plane->FSizeY(), 5);
  EXPECT_EQ(game.Plane->FPlayer(), rules::kBlue);
  EXPECT_FALSE(game.TurnFinished);
  EXPECT_FALSE(game.GameOverPending);
  // The status bar colour and the turn picture both show Blue to move on the new board.
  EXPECT_EQ(Game().StatusBar2().Color(), platform::clBlueToMove);
  EXPECT_TRUE(SamePicture(Form1->IndicatorPicture(), Form1->Lists().ImageList4.Frame(rules::kBlue)));
}

// Cases: 25 and 13 are cut to 19 and 12. Zero, negatives, empty text, lone signs and mixed text
// such as "7-" or "1+2" all give 5. 12 by 7 passes unchanged, and 19 by 12 is accepted at the top
// of the range.
TEST_F(SecondaryWindowsTest, TypedSizesAreClampedAndWhatIsNoNumberCountsAsFive) {
  struct Case {
    const char* columns;
    const char* rows;
    int x, y;
  };
  const Case cases[] = {
      {"25", "13", 19, 12}, {"0", "0", 5, 5},  {"-3", "-12", 5, 5}, {"", "", 5, 5},
      {"-", "+", 5, 5},     {"7-", "1+2", 5, 5}, {"12", "7", 12, 7},  {"19", "12", 19, 12},
  };
  // The dialog reopens for each case and Type clears it, so no text from one case leaks into the
  // next.
  for (const Case& c : cases) {
    Action("Newgame1")->trigger();
    Type(Child<forms::SpinEdit>(OKBottomDlg, "SpinEdit1"), c.columns);
    Type(Child<forms::SpinEdit>(OKBottomDlg, "SpinEdit2"), c.rows);
    QTest::mouseClick(Child<QPushButton>(OKBottomDlg, "OKBtn"), Qt::LeftButton);
    EXPECT_EQ(Game().State().Plane->FSizeX(), c.x) << c.columns;
    EXPECT_EQ(Game().State().Plane->FSizeY(), c.y) << c.rows;
  }
}

TEST_F(SecondaryWindowsTest, LettersCantBeTypedIntoASizeBox) {
  // The dialog is never shown here: the box filters input on its own, so "1a2b" keeps only its
  // digits, "12".
  Type(Child<forms::SpinEdit>(OKBottomDlg, "SpinEdit1"), "1a2b");
  EXPECT_EQ(Child<forms::SpinEdit>(OKBottomDlg, "SpinEdit1")->text(), "12");
}

TEST_F(SecondaryWindowsTest, CancelEscAndCloseKeepTheGameAndTheDialogKeepsItsChoices) {
  struct Case {
    const char* name;
    std::function<void()> dismiss;
  };
  const Case cases[] = {
      {"Cancel", [] { QTest::mouseClick(Child<QPushButton>(OKBottomDlg, "CancelBtn"), Qt::LeftButton); }},
      {"Esc", [] { QTest::keyClick(Child<forms::SpinEdit>(OKBottomDlg, "SpinEdit2"), Qt::Key_Escape); }},
      {"close box", [] { OKBottomDlg->close(); }},
  };
  Form1->show();
  // The current board's pointer is kept, and an unchanged pointer after each dismissal proves no
  // new game started.
  engine::TPlayPlane* board = Game().State().Plane.get();
  for (const Case& c : cases) {
    Action("Newgame1")->trigger();
    // Before each dismissal, 9 columns and Computer are chosen. None of this may reach the game.
    Type(Child<forms::SpinEdit>(OKBottomDlg, "SpinEdit1"), "9");
    Child<QRadioButton>(OKBottomDlg, "RadioButton2")->setChecked(true);
    c.dismiss();
    EXPECT_FALSE(OKBottomDlg->isVisible()) << c.name;
    EXPECT_TRUE(Form1->isEnabled()) << c.name;
    EXPECT_EQ(Game().State().Plane.get(), board) << c.name;
    // The board keeps the width it had before the dialog, seven columns here.
    EXPECT_EQ(board->FSizeX(), 7) << c.name;
    EXPECT_TRUE(ComputerPlaysGreen()) << c.name;
  }
  // Reopened, the dialog still shows the last typed size and radio choice: dismissing it keeps its
  // widgets' state.
  Action("Newgame1")->trigger();
  EXPECT_EQ(Child<forms::SpinEdit>(OKBottomDlg, "SpinEdit1")->text(), "9");
  EXPECT_TRUE(Child<QRadioButton>(OKBottomDlg, "RadioButton2")->isChecked());
  EXPECT_FALSE(Child<QRadioButton>(OKBottomDlg, "RadioButton1")->isChecked());
}

// ---- rules window ----

TEST_F(SecondaryWindowsTest, TheRulesWindowShowsTheFileOfTheChosenLanguageReadAfresh) {
  // A CR LF pair must come out as a single line break.
  WriteFile("rules_en.txt", "English rules\r\nsecond line");
  // The bytes here are not UTF-8. The expected text further down shows how they must read, with
  // the lone CR also becoming a line break.
  WriteFile("rules_cz.txt", "Pravidla: \xE8\xE1st\rdruh\xE1");  // 8-bit Central European text
  Form1->show();

  Action("Gamerules1")->trigger();
  ASSERT_TRUE(Form5->isVisible());
  EXPECT_FALSE(Form1->isEnabled());
  EXPECT_EQ(Child<QPlainTextEdit>(Form5, "Memo1")->toPlainText(), "English rules\nsecond line");
  Child<QPushButton>(Form5, "Button1")->click();
  EXPECT_FALSE(Form5->isVisible());
  EXPECT_TRUE(Form1->isEnabled());

  // Checking Czech in the chooser, without pressing its OK, is enough to make the next opening
  // read rules_cz.txt.
  Child<QRadioButton>(Form6, "RadioButton2")->setChecked(true);
  Action("Gamerules1")->trigger();
  EXPECT_EQ(Child<QPlainTextEdit>(Form5, "Memo1")->toPlainText(), QStringLiteral("Pravidla: část\ndruhá"));
  Child<QPushButton>(Form5, "Button1")->click();

  // Rewritten as UTF-8 while the program runs. The expected text shows the window reads the file
  // again each time it opens and takes UTF-8 too.
  WriteFile("rules_cz.txt", "Nová pravidla");  // UTF-8, changed while the program runs
  Action("Gamerules1")->trigger();
  EXPECT_EQ(Child<QPlainTextEdit>(Form5, "Memo1")->toPlainText(), QStringLiteral("Nová pravidla"));
  EXPECT_TRUE(reported.isEmpty());
}

TEST_F(SecondaryWindowsTest, AMissingRulesFileIsReportedAndTheWindowComesUpEmpty) {
  WriteFile("rules_en.txt", "Rules");
  Form1->show();
  Action("Gamerules1")->trigger();
  // The first opening succeeds and is closed, so the removal below happens to a file that was read
  // before.
  Child<QPushButton>(Form5, "Button1")->click();
  ASSERT_TRUE(QFile::remove(FilePath("rules_en.txt")));

  Action("Gamerules1")->trigger();
  // The missing file is reported once, and the window still opens.
  EXPECT_EQ(reported, QStringList{"File not found"});
  EXPECT_TRUE(Form5->isVisible());
  // The memo comes up empty rather than keeping the text of the earlier opening.
  EXPECT_TRUE(Child<QPlainTextEdit>(Form5, "Memo1")->toPlainText().isEmpty());
  EXPECT_FALSE(Form1->isEnabled());
  Child<QPushButton>(Form5, "Button1")->click();
  EXPECT_TRUE(Form1->isEnabled());
}

// ---- language chooser ----

struct Caption {
  // Label printed with a failed comparison.
  const char* element;
  // Reads the current text from the live widget, menu or function.
  std::function<QString()> text;
  const char* english;
  const char* czech;  // the same as english for a text that stays English
};

// Text of one panel of Form1's second status bar.
QString Panel(int i) { return QString::fromStdString(Form1->Game().StatusBar2().PanelText(i)); }
// The caption of a menu on the bar (File, Move, Configuration, Help), and of a command.
QString MenuTitle(int i) { return Form1->menuBar()->actions().at(i)->text(); }
// Looks up an action of the main window by object name and returns its current caption.
QString Text(const char* action) { return Form1->findChild<QAction*>(QString::fromLatin1(action))->text(); }

// Every translated caption, with its English and Czech text. The last group keeps the same text in
// both languages.
std::vector<Caption> Captions() {
  return {
      {"File", [] { return MenuTitle(0); }, "File", "Soubor"},
      {"New game", [] { return Text("Newgame1"); }, "New game", "Nova hra"},
      {"Save game", [] { return Text("Savegame1"); }, "Save game", "Ulozit hru"},
      {"Load game", [] { return Text("Loadgame1"); }, "Load game", "Nahrat hru"},
      {"Save record", [] { return Text("Saverecord1"); }, "Save record", "Ulozit zaznam"},
      {"Open record", [] { return Text("Openrecord1"); }, "Open record", "Otevrit zaznam"},
      {"Continue last game", [] { return Text("Continuelastgame1"); }, "Continue last game", "Pokracovat v posledni hre"},
      {"Exit", [] { return Text("Exit1"); }, "Exit", "Konec"},
      {"Review", [] { return Text("Review1"); }, "Review", "Rozbor partie"},
      {"Configuration", [] { return MenuTitle(2); }, "Configuration", "Konfigurace"},
      {"Large player turn", [] { return Text("Largeplayerturn1"); }, "Large player turn", "Velky ukazatel hrace"},
      {"turn indicator", [] { return Form4->windowTitle(); }, "Turn now", "Na tahu je"},
      {"Help", [] { return MenuTitle(3); }, "Help", "Pomoc"},
      {"About item", [] { return Text("About1"); }, "About", "O hre ..."},
      {"Game rules item", [] { return Text("Gamerules1"); }, "Game rules", "Pravidla hry"},
      {"Computer strength", [] { return Form1->findChild<QMenu*>("Computerstrength1")->title(); }, "Computer strength",
       "Sila pocitace"},
      {"Easy", [] { return Text("Easy1"); }, "Easy", "Snadna"},
      {"Normal", [] { return Text("Normal1"); }, "Normal", "Normalni"},
      {"Hard", [] { return Text("Hard1"); }, "Hard", "Tezka"},
      {"Expert", [] { return Text("Expert1"); }, "Expert", "Expertni"},
      {"About box", [] { return AboutBox->windowTitle(); }, "About", "O hre ..."},
      {"Version", [] { return Child<QLabel>(AboutBox, "Version")->text(); }, "Version 1.01", "Verze 1.01"},
      {"author line", [] { return Child<QLabel>(AboutBox, "AuthorLine")->text(); }, "Written by the Kalmex Bubbles team",
       "Napsal tym Kalmex Bubbles"},
      {"Contact", [] { return Child<QLabel>(AboutBox, "Label1")->text(); }, "Contact:", "Kontakt"},
      {"Comments", [] { return Child<QLabel>(AboutBox, "Comments")->text(); }, "This game is freeware", "Tato hra je freeware"},
      {"rules window", [] { return Form5->windowTitle(); }, "Game rules", "Pravidla hry"},
      {"new game dialog", [] { return OKBottomDlg->windowTitle(); }, "Create new game", "Vytvor novou hru"},
      {"Green player", [] { return Child<QLabel>(OKBottomDlg, "Label3")->text(); }, "Green player", "Zeleny hrac"},
      {"Human", [] { return Child<QRadioButton>(OKBottomDlg, "RadioButton1")->text(); }, "Human", "Clovek"},
      {"Computer", [] { return Child<QRadioButton>(OKBottomDlg, "RadioButton2")->text(); }, "Computer", "Pocitac"},
      {"Cancel", [] { return Child<QPushButton>(OKBottomDlg, "CancelBtn")->text(); }, "Cancel", "Zrusit"},
      {"panel 0", [] { return Panel(0); }, "Blue", "Modry"},
      {"panel 1", [] { return Panel(1); }, "Green", "Zeleny"},
      {"panel 2", [] { return Panel(2); }, "Total", "Celkem"},
      {"panel 3", [] { return Panel(3); }, "Round", "Kolo"},
      {"panel 4", [] { return Panel(4); }, "Plane size", "Velkost hraci plochy"},
      // The review's players; a record names them in English in either language.
      {"review: Person", [] { return forms::ReviewWindow::PlayerText("Person"); }, "Person", "Clovek"},
      {"review: Easy", [] { return forms::ReviewWindow::PlayerText("Easy"); }, "Easy", "Snadna"},
      {"review: Normal", [] { return forms::ReviewWindow::PlayerText("Normal"); }, "Normal", "Normalni"},
      {"review: Hard", [] { return forms::ReviewWindow::PlayerText("Hard"); }, "Hard", "Tezka"},
      {"review: Expert", [] { return forms::ReviewWindow::PlayerText("Expert"); }, "Expert", "Expertni"},
      {"another game kept", [] { return forms::RecordCommands::AnotherGameKeptText(); },
       "Another game is kept too, from a copy of the program that ran at the same time. File > Continue last game "
       "brings it back, and keeps this one in its turn.",
       "Ulozena je jeste dalsi hra, z kopie programu, ktera bezela soucasne. Soubor > Pokracovat v posledni hre ji "
       "vrati a tuto hru zase ulozi."},
      // An engine program's name is its own.
      {"review: engine program", [] { return forms::ReviewWindow::PlayerText("kb-engine 1.01"); }, "kb-engine 1.01",
       "kb-engine 1.01"},
      // These stay English in either language.
      {"main window", [] { return Form1->windowTitle(); }, "Kalmex Bubbles", "Kalmex Bubbles"},
      {"High score", [] { return Text("Highscore1"); }, "High score", "High score"},
      {"X Size", [] { return Child<QLabel>(OKBottomDlg, "Label1")->text(); }, "X Size", "X Size"},
      {"Y Size", [] { return Child<QLabel>(OKBottomDlg, "Label2")->text(); }, "Y Size", "Y Size"},
      {"dialog OK", [] { return Child<QPushButton>(OKBottomDlg, "OKBtn")->text(); }, "OK", "OK"},
      {"product name", [] { return Child<QLabel>(AboutBox, "ProductName")->text(); }, "Kalmex Bubbles", "Kalmex Bubbles"},
      {"About OK", [] { return Child<QPushButton>(AboutBox, "OKButton")->text(); }, "OK", "OK"},
      {"rules OK", [] { return Child<QPushButton>(Form5, "Button1")->text(); }, "&OK", "&OK"},
      {"high score window", [] { return Form2->windowTitle(); }, "High score", "High score"},
      {"game over name", [] { return Child<QLabel>(Form3, "Label3")->text(); }, "Enter player name", "Enter player name"},
  };
}

class LanguageTest : public SecondaryWindowsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LanguageTest, OkSetsTheCaptionsOfTheChosenLanguageAndOpensTheGame) {
  const bool czech = GetParam();
  Form6->show();
  (czech ? Child<QRadioButton>(Form6, "RadioButton2") : Child<QRadioButton>(Form6, "RadioButton1"))->setChecked(true);
  // OK in the chooser applies the checked language and opens the main window.
  QTest::mouseClick(Child<QPushButton>(Form6, "Button1"), Qt::LeftButton);

  EXPECT_FALSE(Form6->isVisible());
  EXPECT_TRUE(Form1->isVisible());
  // Each caption is compared against the chosen language's text, and its element name is printed
  // on failure.
  for (const Caption& c : Captions()) EXPECT_EQ(c.text(), czech ? c.czech : c.english) << c.element;
  // Shortcuts are the same in either language.
  EXPECT_EQ(Action("Newgame1")->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(Action("Exit1")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
}

TEST_P(LanguageTest, ExitAsksInTheCheckedLanguageAndCancelKeepsTheChooser) {
  const bool czech = GetParam();
  Form6->show();
  (czech ? Child<QRadioButton>(Form6, "RadioButton2") : Child<QRadioButton>(Form6, "RadioButton1"))->setChecked(true);
  // The fixture's exit question is answered "no" here, so the program keeps running.
  exitAnswer = false;
  // Button2 is the chooser's exit button.
  QTest::mouseClick(Child<QPushButton>(Form6, "Button2"), Qt::LeftButton);

  ASSERT_EQ(exitQuestions.size(), 1);
  // The question's title and text are joined with "|", worded in the language that was checked.
  EXPECT_EQ(exitQuestions[0], czech ? "Pozor !!|Skutecne chcete hru skoncit ?"
                                    : "Warning !!|Do you want really leave the game ?");
  // After "no", the chooser stays up with its choice unchanged and the board still exists.
  EXPECT_TRUE(Form6->isVisible());
  EXPECT_EQ(Child<QRadioButton>(Form6, "RadioButton2")->isChecked(), czech);
  EXPECT_NE(Game().State().Plane, nullptr);
}

// No caption is cut off: each header of the high-score table fits its column, and in the
// new-game dialog "Green player" ends before its picture and each choice fits its button.
TEST_P(LanguageTest, EveryCaptionFitsItsBox) {
  // Same language setup as the other LanguageTest cases: check a language, then press OK.
  Form6->show();
  (GetParam() ? Child<QRadioButton>(Form6, "RadioButton2") : Child<QRadioButton>(Form6, "RadioButton1"))->setChecked(true);
  QTest::mouseClick(Child<QPushButton>(Form6, "Button1"), Qt::LeftButton);

  Action("Highscore1")->trigger();
  ASSERT_TRUE(Form2->isVisible());
  // Taken as QAbstractItemView so that sizeHintForColumn can be called.
  const QAbstractItemView& grid = *Child<QTableWidget>(Form2, "StringGrid1");  // whose column hints are public
  for (int col = 0; col < Child<QTableWidget>(Form2, "StringGrid1")->columnCount(); ++col)
    EXPECT_LE(grid.sizeHintForColumn(col), Child<QTableWidget>(Form2, "StringGrid1")->columnWidth(col)) << Form2->Cell(col, 0).toStdString();
  QTest::mouseClick(Child<QPushButton>(Form2, "Button1"), Qt::LeftButton);

  Action("Newgame1")->trigger();
  ASSERT_TRUE(OKBottomDlg->isVisible());
  const QLabel& label = *Child<QLabel>(OKBottomDlg, "Label3");
  // The label is sized to its text, so its right edge marks where the text ends.
  EXPECT_EQ(label.width(), label.sizeHint().width());  // the label is as wide as its text
  // geometry().right() is the label's last pixel column, so a strict less-than keeps at least one
  // pixel between the text and the picture.
  EXPECT_LT(label.geometry().right(), Child<QLabel>(OKBottomDlg, "Image1")->x()) << label.text().toStdString();
  for (const QRadioButton* choice : {Child<QRadioButton>(OKBottomDlg, "RadioButton1"), Child<QRadioButton>(OKBottomDlg, "RadioButton2")})
    EXPECT_LE(choice->sizeHint().width(), choice->width()) << choice->text().toStdString();
}

// The bool parameter names its runs English and Czech.
INSTANTIATE_TEST_SUITE_P(EnglishAndCzech, LanguageTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Czech" : "English"; });

TEST_F(SecondaryWindowsTest, TheChoosersCloseBoxEndsTheProgramWithoutAQuestion) {
  Form6->show();
  // If the program does not end within five seconds, the watchdog exits the event loop with 1 and
  // the test fails instead of hanging.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  watchdog.start(5000);
  // The close is queued so that it runs inside exec() below, as a user's click would.
  QTimer::singleShot(0, Form6, [] { Form6->close(); });
  // exec() returns 0 only when the program ended through its own normal exit.
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(exitQuestions.isEmpty());
}

TEST_F(SecondaryWindowsTest, ConfirmedExitFromTheChooserEndsTheProgram) {
  Form6->show();
  exitAnswer = true;
  // The exit handler is called directly, and the confirmed answer ends the program.
  Form6->Button2Click();
  EXPECT_EQ(exitQuestions.size(), 1);
  // The board is freed and the game loop stopped, without any event loop running.
  EXPECT_EQ(Game().State().Plane, nullptr);
  EXPECT_FALSE(Game().GameLoopRunning());
}

}  // namespace

// The window system's request to close the main window (its close box, Alt+F4): a spontaneous
// close event to the window's handle, as the platform delivers it. Whether the window closed.
bool CloseBox() {
  QCloseEvent event;
  // Marked spontaneous, the event looks like one from the window system rather than from a call to
  // close().
  QSpontaneKeyEvent::setSpontaneous(&event);
  // Delivered to the QWindow handle, the way the platform delivers it, rather than to the widget.
  QApplication::instance()->notify(Form1->windowHandle(), &event);
  // Accepted means the window agreed to close.
  return event.isAccepted();
}

// While a secondary window is up, the disabled main window ignores the window system's close
// requests: no exit question, and the game with its window goes on. Once the secondary window
// is gone, the close box asks again.
TEST_F(SecondaryWindowsTest, TheDisabledMainWindowIgnoresItsCloseBox) {
  // Each case opens one secondary window, names it and dismisses it. The game-over case closes
  // Form3, and if Form2 still appears, dismisses it with OK.
  const struct {
    const char* name;
    std::function<void()> open;
    std::function<QWidget*()> window;
    std::function<void()> dismiss;
  } cases[] = {
      {"new game", [] { Action("Newgame1")->trigger(); }, [] { return static_cast<QWidget*>(OKBottomDlg); },
       [] { QTest::mouseClick(Child<QPushButton>(OKBottomDlg, "CancelBtn"), Qt::LeftButton); }},
      {"high score", [] { Action("Highscore1")->trigger(); }, [] { return static_cast<QWidget*>(Form2); },
       [] { QTest::mouseClick(Child<QPushButton>(Form2, "Button1"), Qt::LeftButton); }},
      {"rules", [] { Action("Gamerules1")->trigger(); }, [] { return static_cast<QWidget*>(Form5); },
       [] { QTest::mouseClick(Child<QPushButton>(Form5, "Button1"), Qt::LeftButton); }},
      {"About", [] { Action("About1")->trigger(); }, [] { return static_cast<QWidget*>(AboutBox); },
       [] { QTest::mouseClick(Child<QPushButton>(AboutBox, "OKButton"), Qt::LeftButton); }},
      {"game over, before the name is stored", [this] { GameEnds(25, 24); }, [] { return static_cast<QWidget*>(Form3); },
       [] {
         // Closing the game-over window stores nothing, so normally no high-score window follows.
         Form3->close();
         if (Form2->isVisible()) QTest::mouseClick(Child<QPushButton>(Form2, "Button1"), Qt::LeftButton);
       }},
  };
  Form1->show();
  // The main window must be on screen so that it has a window handle to send the close event to.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
  // A question answered "yes" would end the program, which the checks below would catch.
  exitAnswer = true;  // an exit question answered would end the program
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared each round, so each case counts only its own questions.
    exitQuestions.clear();
    c.open();
    ASSERT_TRUE(c.window()->isVisible());
    ASSERT_FALSE(Form1->isEnabled());
    // The close request is refused while the window is disabled.
    EXPECT_FALSE(CloseBox());
    EXPECT_TRUE(exitQuestions.isEmpty());
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_NE(Game().State().Plane, nullptr);
    EXPECT_TRUE(Game().GameLoopRunning());
    EXPECT_TRUE(c.window()->isVisible());
    c.dismiss();
    // Dismissing the secondary window must enable the main window before the next case.
    ASSERT_TRUE(Form1->isEnabled());
  }
  // Enabled again, the close box asks; cancelled, everything stays.
  exitAnswer = false;
  // Enabled again, the close box asks once. With "no" as the answer the request is refused and the
  // window stays.
  EXPECT_FALSE(CloseBox());
  EXPECT_EQ(exitQuestions.size(), 1);
  EXPECT_TRUE(Form1->isVisible());
}
