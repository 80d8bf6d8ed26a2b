// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game to assistive technology: the board as a table of named, described cells with the
// keyboard cursor's cell focused; what happened said once through the notice (moves with the
// counts, the result, refusals), in English and in Czech; the move preview's frames and words.
#include <QAccessible>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/play_plane.h"
#include "engine/saved_game.h"
#include "forms/accessibility/board_texts.h"
#include "forms/accessibility/spoken_notice.h"
#include "forms/board/board_view.h"
#include "forms/shell/settings.h"
#include "rules/notation.h"
#include "tests/support/picture_check.h"
#include "window_fixture.h"

namespace {

// The texts the notice comes up with: a notification is spoken when it shows. (Offscreen there
// is no accessibility bridge to pass Qt's accessibility events on, so the showing is watched.)
class NoticeWatch : public QObject {
 public:
  QStringList said;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) said.append(static_cast<forms::SpokenNotice*>(watched)->Text());
    return false;
  }
};

class AccessibilityTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    Form1->findChild<forms::SpokenNotice*>()->installEventFilter(&notice_);
    SetComputerPlaysGreen(false);
  }

  static QAccessibleInterface* Board() { return QAccessible::queryAccessibleInterface(Image2()); }
  static QAccessibleInterface* CellNamed(const QString& name) {
    for (int i = 0; i < Board()->childCount(); ++i)
      if (Board()->child(i)->text(QAccessible::Name) == name) return Board()->child(i);
    ADD_FAILURE() << "no cell " << name.toStdString();
    return nullptr;
  }
  static QString Description(const QString& cell) { return CellNamed(cell)->text(QAccessible::Description); }
  // The texts the notice came up with, in order.
  QStringList Said() const { return notice_.said; }
  // Loads a position, Blue to move, and lets its bubbles grow in.
  void Load(int columns, int rows, const std::string& cells) {
    std::vector<std::int32_t> codes;
    for (const char c : cells)
      codes.push_back(c == 'B' ? engine::kBlueCode : c == 'G' ? engine::kGreenCode : engine::kEmptyCode);
    const std::string path = folder.filePath("position.kbsf").toStdString();
    engine::WriteSavedGame(path, {columns, rows, rules::kBlue, 1, codes});
    ASSERT_TRUE(Game().Load(path));
    Ticks(60);
  }
  static void Press(int x, int y) { QTest::mouseClick(Image2(), Qt::LeftButton, {}, QPoint(31 * x + 15, 31 * y + 15)); }
  static void Key(Qt::Key key) { QTest::keyClick(Form1, key); }

 private:
  NoticeWatch notice_;
};

TEST_F(AccessibilityTest, TheBoardIsATableOfCellsNamedFromA1AtTheBottomLeft) {
  Form1->show();
  Ticks(20);
  QAccessibleInterface* board = Board();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->role(), QAccessible::Table);
  QAccessibleTableInterface* table = board->tableInterface();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 7);
  ASSERT_EQ(table->columnCount(), 7);
  ASSERT_EQ(board->childCount(), 49);
  for (int row = 0; row < 7; ++row)
    for (int column = 0; column < 7; ++column) {
      QAccessibleInterface* cell = table->cellAt(row, column);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->text(QAccessible::Name), QString(QChar('a' + column)) + QString::number(7 - row));
      EXPECT_EQ(cell->role(), QAccessible::Cell);
      EXPECT_EQ(cell->parent(), board);
      EXPECT_EQ(board->indexOfChild(cell), row * 7 + column);
      EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
      EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column);
      // Where the cell is drawn, it is found.
      EXPECT_EQ(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    }
  EXPECT_EQ(board->text(QAccessible::Name), "Board 7 by 7. Blue to move. Blue 2, Green 2.");
  const std::pair<const char*, const char*> start[] = {
      {"a7", "Blue bubble"}, {"g1", "Blue bubble"}, {"g7", "Green bubble"}, {"a1", "Green bubble"}, {"d4", "empty"}};
  for (const auto& [cell, holds] : start) EXPECT_EQ(Description(cell), holds) << cell;

  // A new game of another size: the table follows.
  Game().NewGame(5, 6);
  Ticks(20);
  EXPECT_EQ(table->rowCount(), 6);
  EXPECT_EQ(table->columnCount(), 5);
  EXPECT_EQ(table->cellAt(0, 4)->text(QAccessible::Name), "e6");
  EXPECT_EQ(table->cellAt(5, 0)->text(QAccessible::Name), "a1");
  EXPECT_EQ(table->cellAt(6, 0), nullptr);
}

TEST_F(AccessibilityTest, ASelectionShowsAsTheCellsStateAndItsTargetsInTheirDescriptions) {
  Form1->show();
  ASSERT_NO_FATAL_FAILURE(Load(5, 5, "B...."
                                     "..G.."
                                     "....."
                                     "....."
                                     "....G"));
  Press(0, 0);
  ASSERT_TRUE(Game().State().Plane->FSelected());
  EXPECT_TRUE(CellNamed("a5")->state().selected);
  EXPECT_FALSE(CellNamed("b5")->state().selected);
  ASSERT_EQ(Board()->tableInterface()->selectedCells().size(), 1);
  EXPECT_EQ(Board()->tableInterface()->selectedCells()[0], CellNamed("a5"));
  const std::pair<const char*, const char*> cells[] = {
      {"a5", "Blue bubble"},     {"b4", "empty, clone target"}, {"c5", "empty, jump target"},
      {"c4", "Green bubble"},    {"d5", "empty"},               {"a3", "empty, jump target"},
  };
  for (const auto& [cell, description] : cells) EXPECT_EQ(Description(cell), description) << cell;
  // The loaded board was said when it came to rest.
  EXPECT_EQ(Said().value(0), "Board 5 by 5. Blue to move. Blue 1, Green 2.");
  EXPECT_EQ(Said().value(1), "a5 selected.");

  Press(0, 0);  // taken back
  EXPECT_FALSE(CellNamed("a5")->state().selected);
  EXPECT_EQ(Description("b4"), "empty");
  EXPECT_EQ(Said().value(2), "Selection cancelled.");
}

TEST_F(AccessibilityTest, TheFocusedCellFollowsTheKeyboardCursor) {
  Form1->show();
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  Ticks(20);
  EXPECT_EQ(Board()->focusChild(), nullptr);  // no cursor before an arrow key
  const struct {
    Qt::Key key;
    const char* cell;
    int index;
  } steps[] = {{Qt::Key_Down, "a7", 0}, {Qt::Key_Right, "b7", 1}, {Qt::Key_Down, "b6", 8}, {Qt::Key_Left, "a6", 7}};
  for (const auto& step : steps) {
    Key(step.key);
    ASSERT_NE(Board()->focusChild(), nullptr);
    EXPECT_EQ(Board()->focusChild()->text(QAccessible::Name), step.cell);
    int focused = 0;
    for (int i = 0; i < Board()->childCount(); ++i) focused += Board()->child(i)->state().focused ? 1 : 0;
    EXPECT_EQ(focused, 1);
    EXPECT_TRUE(CellNamed(step.cell)->state().focused);
    EXPECT_EQ(Board()->indexOfChild(Board()->focusChild()), step.index);
  }
}

TEST_F(AccessibilityTest, EachMoveIsSaidOnceWhenTheBoardRestsAndRefusalsAndTheResultToo) {
  Form1->show();
  // Blue's clone to b2 turns all three Green bubbles and ends the game.
  ASSERT_NO_FATAL_FAILURE(Load(3, 3, "B.G"
                                     "..G"
                                     "..G"));
  Press(0, 0);
  Press(2, 1);  // a Green bubble: no target
  Press(1, 1);
  ASSERT_TRUE(Game().State().TurnFinished);
  const QString board = "Board 3 by 3. Blue to move. Blue 1, Green 3.";
  EXPECT_EQ(Said(), (QStringList{board, "a3 selected.", "That cell is out of reach."}));  // not yet the move
  Ticks(60);
  EXPECT_EQ(Said(), (QStringList{board, "a3 selected.", "That cell is out of reach.",
                                 "Blue clones to b2 and turns 3 bubbles. Blue 5, Green 0. Game over: Blue wins, 5 to 0."}));
  // Ctrl+R shows the move's text again.
  Form1->setEnabled(true);
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  QTest::keyClick(Form1, Qt::Key_R, Qt::ControlModifier);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].title, "Last move");
  EXPECT_EQ(messages[0].text, Said().last());
}

TEST_F(AccessibilityTest, AMoveOfEitherPlayerIsSaidWithTheCountsAndThePlayerToMove) {
  Form1->show();
  ASSERT_NO_FATAL_FAILURE(Load(5, 5, "B...."
                                     "..G.."
                                     "..G.."
                                     "....."
                                     "G...B"));
  Action("Repeatlastmove1")->trigger();
  EXPECT_EQ(messages.value(0).text, "No move has been played yet.");
  Press(0, 0);
  Press(1, 2);  // a jump next to both Green bubbles
  Ticks(60);
  Press(0, 4);  // Green, a person too, clones to a2
  Press(0, 3);
  Ticks(60);
  const QStringList said = Said();
  ASSERT_EQ(said.size(), 5) << said.join(" | ").toStdString();
  EXPECT_EQ(said[3], "a1 selected.");
  EXPECT_EQ(said[2], "Blue jumps from a5 to b3 and turns 2 bubbles. Blue 4, Green 1. Green to move.");
  EXPECT_EQ(said[4], "Green clones to a2 and turns 1 bubble. Blue 3, Green 3. Blue to move.");
  EXPECT_EQ(Board()->text(QAccessible::Name), "Board 5 by 5. Blue to move. Blue 3, Green 3.");
  EXPECT_EQ(Description("b3"), "Green bubble");
  EXPECT_EQ(Description("a5"), "empty");
}

// The game tells of every move once, a person's and the computer's, with what it turned; the
// computer's is said as a person's is.
TEST_F(AccessibilityTest, TheComputersMoveIsPlayedAndSaidAsAPersonsIs) {
  Form1->show();
  ASSERT_NO_FATAL_FAILURE(Load(5, 5, "B...."
                                     "..G.."
                                     "....."
                                     "....."
                                     "....G"));
  std::vector<std::tuple<rules::Player, rules::Move, int>> played;
  QObject::connect(&Game(), &game::GameInProgress::movePlayed,
                   [&](rules::Player mover, rules::Move move, int turned) { played.emplace_back(mover, move, turned); });
  SetComputerPlaysGreen(true);
  Press(0, 0);
  Press(1, 1);  // b4, next to one Green bubble
  ASSERT_EQ(played.size(), 1u);
  const rules::BoardShape& shape = Game().State().Plane->Shape();
  EXPECT_EQ(std::get<0>(played[0]), rules::kBlue);
  EXPECT_EQ(rules::MoveText(std::get<1>(played[0]), shape), "b4");
  EXPECT_EQ(std::get<2>(played[0]), 1);
  // Green's one bubble left, in the far corner, moves: whichever move it plays, the sentence
  // names it with what it turned.
  Ticks(60);  // Blue's clone grows; the computer then chooses and pauses for a second
  ASSERT_TRUE(QTest::qWaitFor([&] { return played.size() == 2; }, 5000));
  Ticks(60);
  ASSERT_EQ(Said().size(), 4) << Said().join(" | ").toStdString();
  EXPECT_EQ(std::get<0>(played[1]), rules::kGreen);
  const rules::Move green = std::get<1>(played[1]);
  const QString expected = forms::BoardTexts::Move(rules::kGreen, green, shape, std::get<2>(played[1]));
  EXPECT_TRUE(Said()[3].startsWith(expected)) << Said()[3].toStdString();
  EXPECT_EQ(Said()[2], "Blue clones to b4 and turns 1 bubble. Blue 3, Green 1. Green to move.");
}

TEST_F(AccessibilityTest, CzechNamesAndTextsInCzechMode) {
  Form6->show();
  Child<QRadioButton>(Form6, "RadioButton2")->setChecked(true);
  QTest::mouseClick(Child<QPushButton>(Form6, "Button1"), Qt::LeftButton);
  ASSERT_TRUE(Form1->isVisible());
  ASSERT_NO_FATAL_FAILURE(Load(5, 5, "B...."
                                     "..G.."
                                     "....."
                                     "....."
                                     "....G"));
  EXPECT_EQ(Board()->text(QAccessible::Name), "Hraci plocha 5 x 5. Na tahu je Modry. Modry 1, Zeleny 2.");
  EXPECT_EQ(Description("a5"), "modra bublina");
  EXPECT_EQ(Description("c4"), "zelena bublina");
  Press(0, 0);
  EXPECT_EQ(Description("b4"), "prazdne, cil klonu");
  EXPECT_EQ(Description("c5"), "prazdne, cil skoku");
  Press(4, 0);
  Press(1, 1);
  Ticks(60);
  EXPECT_EQ(Said(), (QStringList{"Hraci plocha 5 x 5. Na tahu je Modry. Modry 1, Zeleny 2.", "a5 vybrana.",
                                 "Na tohle pole nedosahnete.",
                                 "Modry klonuje na b4 a otaci 1 bublinu. Modry 3, Zeleny 1. Na tahu je Zeleny."}));
}

// With a bubble selected, the cell the cursor or the mouse points at shows which bubbles a move
// there would turn, framed over the picture, and says so; off, nothing of it shows.
TEST_F(AccessibilityTest, TheMovePreviewFramesAndSaysWhatAMoveWouldTurnOnlyWhenOn) {
  Form1->show();
  Form1->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
  ASSERT_NO_FATAL_FAILURE(Load(5, 5, "B...."
                                     "..G.."
                                     "..G.."
                                     "....."
                                     "....G"));
  Press(0, 0);
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}) Key(key);  // b4, a clone target
  const QImage off = Image2()->grab().toImage();
  const platform::Bitmap picture = Game().Picture();
  EXPECT_TRUE(Image2()->Preview().empty());
  EXPECT_EQ(Description("b4"), "empty, clone target");

  Action("Movepreview1")->setChecked(true);
  EXPECT_TRUE(forms::ReadSetting(forms::Setting::MovePreview));
  EXPECT_EQ(Image2()->Preview(), (std::vector<rules::Cell>{{2, 1}, {2, 2}}));
  EXPECT_EQ(Description("b4"), "empty, clone target, turns 2");
  const QImage on = Image2()->grab().toImage();
  for (const rules::Cell cell : {rules::Cell{2, 1}, rules::Cell{2, 2}}) {
    EXPECT_EQ(on.pixel(31 * cell.X + 15, 31 * cell.Y), forms::BoardView::kPreviewColour);
    EXPECT_EQ(on.pixel(31 * cell.X + 15, 31 * cell.Y + 1), forms::BoardView::kPreviewColour);
  }
  EXPECT_EQ(on.pixel(31 * 3 + 15, 31 * 3), off.pixel(31 * 3 + 15, 31 * 3));  // a cell not turned
  // Painted over the picture, never into it.
  EXPECT_TRUE(testing_display::SamePicture(Game().Picture(), picture));

  Key(Qt::Key_Right);  // c4 holds a bubble: no move there
  EXPECT_TRUE(Image2()->Preview().empty());
  Key(Qt::Key_Up);  // c5, a jump target next to one Green bubble
  EXPECT_EQ(Said().last(), "c5: jump, turns 1");
  EXPECT_EQ(Image2()->Preview(), (std::vector<rules::Cell>{{2, 1}}));

  // Off again: the board shows what it showed before the preview.
  Key(Qt::Key_Down);
  Key(Qt::Key_Left);
  Action("Movepreview1")->setChecked(false);
  EXPECT_TRUE(Image2()->Preview().empty());
  EXPECT_EQ(Image2()->grab().toImage(), off);
}

// The texts said, in both languages: the sentence of a move by kind and count, and the others.
TEST(BoardTextsTest, MovesResultsAndPreviewsReadInEnglishAndCzech) {
  const rules::BoardShape& shape = rules::BoardShape::Of(7, 7);
  const auto cell = [&](const char* name) { return *rules::CellNamed(name, shape); };
  const rules::Move clone = shape.MoveBetween(cell("b2"), cell("c3"));
  const rules::Move jump = shape.MoveBetween(cell("g7"), cell("e5"));
  QTranslator czech;
  ASSERT_TRUE(czech.load(QStringLiteral(":/i18n/kalmex-bubbles_cs.qm")));
  using forms::BoardTexts;
  const struct {
    bool czech;
    std::function<QString()> text;
    QString expected;
  } cases[] = {
      {false, [&] { return BoardTexts::Move(rules::kBlue, clone, shape, 0); }, "Blue clones to c3."},
      {false, [&] { return BoardTexts::Move(rules::kBlue, clone, shape, 1); }, "Blue clones to c3 and turns 1 bubble."},
      {false, [&] { return BoardTexts::Move(rules::kGreen, jump, shape, 3); },
       "Green jumps from g7 to e5 and turns 3 bubbles."},
      {false, [&] { return BoardTexts::Move(rules::kGreen, jump, shape, 8); },
       "Green jumps from g7 to e5 and turns 8 bubbles."},
      {false, [] { return BoardTexts::Counts(10, 12) + ' ' + BoardTexts::ToMove(rules::kBlue); },
       "Blue 10, Green 12. Blue to move."},
      {false, [] { return BoardTexts::Result(10, 12); }, "Game over: Green wins, 12 to 10."},
      {false, [] { return BoardTexts::Result(24, 24); }, "Game over: a draw, 24 to 24."},
      {false, [] { return BoardTexts::Preview("c3", BoardTexts::Target::Clone, 2); }, "c3: clone, turns 2"},
      {false, [&] { return BoardTexts::Hint(jump, shape); }, "Hint: jump from g7 to e5."},
      {true, [&] { return BoardTexts::Move(rules::kBlue, clone, shape, 0); }, "Modry klonuje na c3."},
      {true, [&] { return BoardTexts::Move(rules::kBlue, clone, shape, 1); }, "Modry klonuje na c3 a otaci 1 bublinu."},
      {true, [&] { return BoardTexts::Move(rules::kGreen, jump, shape, 3); },
       "Zeleny skace z g7 na e5 a otaci 3 bubliny."},
      {true, [&] { return BoardTexts::Move(rules::kGreen, jump, shape, 4); },
       "Zeleny skace z g7 na e5 a otaci 4 bubliny."},
      {true, [&] { return BoardTexts::Move(rules::kGreen, jump, shape, 5); },
       "Zeleny skace z g7 na e5 a otaci 5 bublin."},
      {true, [] { return BoardTexts::Counts(10, 12) + ' ' + BoardTexts::ToMove(rules::kBlue); },
       "Modry 10, Zeleny 12. Na tahu je Modry."},
      {true, [] { return BoardTexts::Result(30, 19); }, "Konec hry: vyhral Modry, 30 : 19."},
      {true, [] { return BoardTexts::Result(24, 24); }, "Konec hry: remiza, 24 : 24."},
      {true, [] { return BoardTexts::Preview("c3", BoardTexts::Target::Jump, 2); }, "c3: skok, otoci 2"},
      {true, [&] { return BoardTexts::Hint(clone, shape); }, "Napoveda: klon z b2 na c3."},
      {true, [] { return BoardTexts::OutOfReach(); }, "Na tohle pole nedosahnete."},
  };
  for (const auto& c : cases) {
    if (c.czech) QCoreApplication::installTranslator(&czech);
    EXPECT_EQ(c.text(), c.expected);
    if (c.czech) QCoreApplication::removeTranslator(&czech);
  }
}

}  // namespace
