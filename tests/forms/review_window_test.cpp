// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The review window over the main window's board: the planted blunder marked with its better
// move, the list and the chart filled in, the keys stepping through the moves and the board
// showing each position with its moves framed, the board given back to the game on leaving,
// "Play from here", the judging stopped at once by cancel, close or deletion, the window
// beside the board and closed by Escape, the chart's move axis in whole moves, and the game
// held while the review is open.
#include <QChart>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QProgressBar>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QScreen>
#include <algorithm>
#include <memory>
#include <random>

#include "engine/position_of_board.h"
#include "engine/saved_game.h"
#include "forms/board/bitmap_image.h"
#include "forms/board/board_view.h"
#include "forms/language_chooser.h"
#include "forms/review_chart.h"
#include "forms/review_window.h"
#include "game/position_picture.h"
#include "rules/notation.h"
#include "tests/support/picture_check.h"
#include "tests/support/position_setup.h"
#include "window_fixture.h"

namespace {

using rules::Move;

int At(int x, int y) { return x + 7 * y; }

// Blue to move on 7 × 7: a clone into d4 turns the six Green bubbles around it. Blue
// blunders instead with a2 beside its lone bubble in a1, Green takes d4, Blue jumps on.
record::GameRecord PlantedBlunder() {
  record::GameRecord r;
  r.start = rules::Position::Empty(7, 7, rules::kBlue);
  r.start.Put(At(2, 2), rules::kBlue);
  r.start.Put(At(0, 6), rules::kBlue);
  for (const auto& [x, y] : {std::pair{3, 2}, {4, 2}, {2, 3}, {4, 3}, {3, 4}, {4, 4}}) r.start.Put(At(x, y), rules::kGreen);
  r.start.Put(At(6, 0), rules::kGreen);
  r.moves = {{Move::Clone(At(0, 5)), rules::kBlue, "Person", false},
             {Move::Clone(At(3, 3)), rules::kGreen, "Expert", false},
             {Move::Jump(At(0, 6), At(2, 6)), rules::kBlue, "Person", false}};
  r.players = {"Person", "Expert"};
  return r;
}

// A long game on the largest board, and settings under which one search never ends alone.
record::GameRecord LongGame() {
  std::mt19937 rng(8);
  record::GameRecord r;
  r.start = test_positions::RandomPosition(19, 12, 0.5, rules::kBlue, rng);
  rules::Position p = r.start;
  for (int i = 0; i < 30 && !p.IsOver(); ++i) {
    const Move m = rules::LegalMoves(p).back();
    r.moves.push_back({m, p.ToMove(), "Expert", false});
    p.Play(m);
  }
  return r;
}
// `plies` random legal moves from the new-game position of a board (begun again until a
// game lasts that long).
record::GameRecord RandomGame(int columns, int rows, std::size_t plies) {
  std::mt19937 rng(5);
  for (;;) {
    record::GameRecord r;
    r.start = rules::Position::Start(columns, rows);
    rules::Position p = r.start;
    while (r.moves.size() < plies && !p.IsOver()) {
      const std::vector<Move> legal = rules::LegalMoves(p);
      const Move m = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)];
      r.moves.push_back({m, p.ToMove(), "Person", false});
      p.Play(m);
    }
    if (r.moves.size() == plies) return r;
  }
}
computer::ReviewSettings Endless() {
  computer::ReviewSettings s;
  s.depth = 64;
  s.timeNet = std::chrono::hours(1);
  return s;
}

class ReviewTest : public WindowsTest {
 protected:
  std::unique_ptr<forms::ReviewWindow> Open(const record::GameRecord& r, computer::ReviewSettings s = {}) {
    Form1->show();
    auto review = std::make_unique<forms::ReviewWindow>(r, Game().Lists(), *Image2(), Form1, s);
    review->show();
    return review;
  }
  static bool WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QTest::qWait(5);
    return done();
  }
  static QString Cell(forms::ReviewWindow& w, int row, int column) { return w.Moves->topLevelItem(row)->text(column); }
  // What the board shows, and how many of its pixels differ from `expected` outside the
  // squares of the cells given.
  static int DifferencesOutside(const QImage& expected, const std::vector<rules::Cell>& framed) {
    const QImage shown = Image2()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int differ = 0;
    for (int y = 0; y < expected.height(); ++y)
      for (int x = 0; x < expected.width(); ++x) {
        bool inFrame = false;
        for (const rules::Cell& c : framed) inFrame |= x >= 31 * c.X && x < 31 * c.X + 32 && y >= 31 * c.Y && y < 31 * c.Y + 32;
        differ += !inFrame && shown.pixel(x, y) != expected.pixel(x, y);
      }
    return differ;
  }
  static QRgb OnScreen(int x, int y) { return Image2()->grab().toImage().pixel(x, y); }
};

TEST_F(ReviewTest, APositionIsDrawnAsTheBoardDrawsItAtRest) {
  Timer("Timer2")->stop();  // no random pulses
  SetComputerPlaysGreen(false);
  std::mt19937 rng(4);
  for (const auto& [columns, rows] : {std::pair{3, 3}, {7, 7}, {19, 12}}) {
    SCOPED_TRACE(columns);
    const rules::Position p = test_positions::RandomPosition(columns, rows, 0.6, rules::kBlue, rng);
    engine::SavedGame saved{columns, rows, p.ToMove(), 1, {}};
    for (int cell = 0; cell < p.Shape().Cells(); ++cell)
      saved.Codes.push_back(p.Owner(cell) == rules::kBlue    ? engine::kBlueCode
                            : p.Owner(cell) == rules::kGreen ? engine::kGreenCode
                                                             : engine::kEmptyCode);
    const std::string path = folder.filePath("position.kbsf").toStdString();
    engine::WriteSavedGame(path, saved);
    ASSERT_TRUE(Game().Load(path));
    Ticks(100);  // every bubble grown in
    ASSERT_TRUE(Game().State().AllIdle);
    EXPECT_TRUE(testing_display::SamePicture(game::PositionPicture(p, Game().Lists()), Game().Picture()));
  }
}

TEST_F(ReviewTest, MarksThePlantedBlunderWithTheBetterMoveAndFillsTheListAndTheChart) {
  const auto review = Open(PlantedBlunder());
  ASSERT_TRUE(WaitFor([&] { return !review->Analysing(); }, 60000));
  ASSERT_EQ(review->Moves->topLevelItemCount(), 4);
  // No., player, move, turned, loss, better move.
  EXPECT_EQ(Cell(*review, 0, 0), "1.");
  EXPECT_EQ(Cell(*review, 0, 1), "Blue (Person)");
  EXPECT_EQ(Cell(*review, 0, 2), "a2?");
  EXPECT_EQ(Cell(*review, 0, 3), "0");
  EXPECT_GE(Cell(*review, 0, 4).toDouble(), 6.0);
  EXPECT_EQ(Cell(*review, 0, 5), "d4");
  EXPECT_EQ(Cell(*review, 1, 1), "Green (Expert)");
  EXPECT_EQ(Cell(*review, 1, 2).left(2), "d4");
  EXPECT_EQ(Cell(*review, 1, 3), "1");
  EXPECT_EQ(Cell(*review, 2, 2).left(4), "a1c1");
  EXPECT_EQ(review->Progress->value(), review->Progress->maximum());
  EXPECT_EQ(review->Status->text(), "Every move judged");
  EXPECT_FALSE(review->CancelButton->isEnabled());
  // One point per position, from Blue's side: Blue stood better before its blunder.
  ASSERT_EQ(review->Evaluation->count(), 4);
  EXPECT_GT(review->Evaluation->at(0).y(), 0);
  EXPECT_LT(review->Evaluation->at(1).y(), 0);
  EXPECT_DOUBLE_EQ(review->Evaluation->at(0).y(), review->Judgement(0)->bestValue / 100.0);
}

TEST_F(ReviewTest, TheKeysStepThroughThePositionsOnTheBoardAndLeavingGivesTheBoardBack) {
  const record::GameRecord r = PlantedBlunder();
  auto review = Open(r);
  ASSERT_TRUE(WaitFor([&] { return !review->Analysing(); }, 60000));
  const QImage game = forms::WrapBitmap(Game().Picture()).copy();
  EXPECT_EQ(review->SelectedPly(), r.moves.size()) << "the last position, where the game stands";
  EXPECT_TRUE(Image2()->ShowsOther());

  const rules::BoardShape& shape = r.start.Shape();
  struct Step {
    int key;
    std::size_t ply;
  };
  for (const Step step : {Step{Qt::Key_Home, 0}, {Qt::Key_Down, 1}, {Qt::Key_End, 3}, {Qt::Key_Up, 2}, {Qt::Key_Home, 0}}) {
    SCOPED_TRACE(step.ply);
    QTest::keyClick(review->Moves, Qt::Key(step.key));
    ASSERT_EQ(review->SelectedPly(), step.ply);
    ASSERT_TRUE(Image2()->ShowsOther());
    const QImage expected = forms::WrapBitmap(game::PositionPicture(r.PositionAt(step.ply), Game().Lists())).copy();
    std::vector<rules::Cell> framed;
    if (step.ply < r.moves.size()) {
      const rules::Position before = r.PositionAt(step.ply);
      const Move played = rules::WithSource(before, r.moves[step.ply].move);
      framed = {shape.From(played), shape.To(played)};
      const computer::MoveJudgement& j = *review->Judgement(step.ply);
      if (j.best != j.played) {
        const Move better = rules::WithSource(before, j.best);
        framed.insert(framed.end(), {shape.From(better), shape.To(better)});
      }
    }
    EXPECT_EQ(DifferencesOutside(expected, framed), 0);
  }
  // Move 1 shown: a2 by a1 framed as played, d4 by c5 as the better move, as a hint is.
  EXPECT_EQ(OnScreen(15, 31 * 5), forms::BoardView::kPlayedColour);
  EXPECT_EQ(OnScreen(15, 31 * 6 + 1), forms::BoardView::kPlayedColour);
  EXPECT_EQ(OnScreen(31 * 3 + 15, 31 * 3), forms::BoardView::kHintColour);
  EXPECT_EQ(OnScreen(31 * 2 + 15, 31 * 2 + 1), forms::BoardView::kHintColour);

  review->close();
  EXPECT_FALSE(Image2()->ShowsOther());
  EXPECT_EQ(DifferencesOutside(game, {}), 0);
}

// The board stays in sight: the window is wholly on the screen and clear of the board (the
// offscreen screen has no room for the window beside the main window, but has beside the
// board). Escape closes it, from the list or a button, as Close does.
TEST_F(ReviewTest, TheWindowStandsOnTheScreenClearOfTheBoardAndEscapeClosesIt) {
  for (const bool fromButton : {false, true}) {
    SCOPED_TRACE(fromButton ? "from a button" : "from the list");
    auto review = Open(PlantedBlunder());
    const QRect screen = Form1->screen()->availableGeometry();
    const QRect board(Image2()->mapToGlobal(QPoint(0, 0)), Image2()->size());
    EXPECT_TRUE(screen.contains(review->frameGeometry()));
    EXPECT_FALSE(review->frameGeometry().intersects(board));
    EXPECT_GE(review->width(), review->minimumSizeHint().width()) << "the window not squeezed below its least";
    ASSERT_TRUE(Image2()->ShowsOther());
    QTest::keyClick(fromButton ? static_cast<QWidget*>(review->PlayFromButton) : review->Moves, Qt::Key_Escape);
    EXPECT_FALSE(review->isVisible());
    EXPECT_FALSE(review->Analysing());
    EXPECT_FALSE(Image2()->ShowsOther());
  }
}

// The move axis's labels under the plot, left to right, with where each is drawn.
std::vector<std::pair<QRectF, QString>> MoveAxisLabels(forms::ReviewWindow& review) {
  const QRectF plot = review.Chart->chart()->plotArea();
  std::vector<std::pair<QRectF, QString>> labels;
  for (QGraphicsItem* item : review.Chart->scene()->items())
    if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item); text && text->isVisible())
      if (const QRectF r = text->sceneBoundingRect(); r.top() >= plot.bottom()) labels.emplace_back(r, text->toPlainText());
  std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.first.left() < b.first.left(); });
  return labels;
}

// Moves are whole numbers: the labels are 0 and every whole step after it up to the last
// move, and none runs into the next, for a six-move game and a 300-move one on 19 × 12 alike.
TEST_F(ReviewTest, TheMoveAxisCountsWholeMovesAndStaysReadableForLongGames) {
  for (const std::size_t moves : {std::size_t{6}, std::size_t{300}}) {
    SCOPED_TRACE(moves);
    auto review = Open(RandomGame(19, 12, moves));
    review->CancelAnalysis();
    QTest::qWait(50);  // the chart laid out
    const auto labels = MoveAxisLabels(*review);
    ASSERT_GE(labels.size(), 3u);
    std::vector<int> numbers;
    for (const auto& [where, text] : labels) {
      bool whole = false;
      numbers.push_back(text.toInt(&whole));
      EXPECT_TRUE(whole) << text.toStdString();
    }
    EXPECT_EQ(numbers.front(), 0);
    const int step = numbers[1] - numbers[0];
    EXPECT_GT(step, 0);
    for (std::size_t i = 1; i < labels.size(); ++i) {
      EXPECT_EQ(numbers[i] - numbers[i - 1], step) << "at " << numbers[i];
      EXPECT_LT(labels[i - 1].first.right(), labels[i].first.left()) << "labels apart at " << numbers[i];
    }
    EXPECT_LE(std::size_t(numbers.back()), moves);
    EXPECT_GT(std::size_t(numbers.back() + step), moves) << "the axis labelled to its end";
  }
}

TEST(ReviewChart, TheMoveAxisStepIsTheSmallestRoundOneThatFits) {
  struct Case {
    std::size_t moves;
    int intervals;
    int step;
  };
  for (const Case c : {Case{0, 4, 1}, {6, 6, 1}, {6, 4, 2}, {6, 0, 10}, {21, 4, 10}, {40, 4, 10}, {41, 4, 20},
                       {300, 3, 100}, {300, 7, 50}, {300, 30, 10}, {2000, 4, 500}})
    EXPECT_EQ(forms::MoveAxisStep(c.moves, c.intervals), c.step) << c.moves << " moves in " << c.intervals;
}

TEST_F(ReviewTest, PlayFromHereHandsOverTheSelectedMoveAndGivesTheBoardBack) {
  auto review = Open(PlantedBlunder());
  std::optional<std::size_t> playFrom;
  review->OnPlayFrom = [&](std::size_t ply) { playFrom = ply; };
  review->SelectPly(2);
  ASSERT_TRUE(review->PlayFromButton->isEnabled());
  QTest::mouseClick(review->PlayFromButton, Qt::LeftButton);
  EXPECT_EQ(playFrom, 2u);
  EXPECT_FALSE(review->isVisible());
  EXPECT_FALSE(review->Analysing());
  EXPECT_FALSE(Image2()->ShowsOther());
}

TEST_F(ReviewTest, CancelCloseOrDeletionStopTheJudgingAtOnceAndNothingArrivesAfter) {
  enum class Way { Cancel, Close, Delete };
  for (const Way way : {Way::Cancel, Way::Close, Way::Delete}) {
    SCOPED_TRACE(int(way));
    auto review = Open(LongGame(), Endless());
    review->SelectPly(0);
    QTest::qWait(50);
    ASSERT_TRUE(review->Analysing());
    QElapsedTimer clock;
    clock.start();
    switch (way) {
      case Way::Cancel: QTest::mouseClick(review->CancelButton, Qt::LeftButton); break;
      case Way::Close: review->close(); break;
      case Way::Delete: review.reset(); break;
    }
    EXPECT_LT(clock.elapsed(), 2000);
    QTest::qWait(100);  // a late report would land now
    EXPECT_EQ(Image2()->ShowsOther(), way == Way::Cancel) << "the board is the game's again once the window goes";
    if (!review) continue;
    EXPECT_FALSE(review->Analysing());
    EXPECT_EQ(review->Progress->value(), 0);
    EXPECT_EQ(review->Evaluation->count(), 0);
    EXPECT_FALSE(review->Judgement(0).has_value());
    if (way == Way::Cancel) {
      EXPECT_EQ(review->Status->text(), QString("Judging cancelled after 0 of %1").arg(LongGame().moves.size() + 1));
    }
  }
}

// The review of the game in progress, from the Move menu, with two people at the board.
class ReviewOfTheGameTest : public ReviewTest {
 protected:
  void SetUp() override {
    ReviewTest::SetUp();
    Timer("Timer2")->stop();  // no random pulses: the board rests when its moves are made
  }
  static void Press(int x, int y) { QTest::mousePress(Image2(), Qt::LeftButton, {}, QPoint(31 * x + 15, 31 * y + 15)); }
  static void Move(int fx, int fy, int tx, int ty) {
    Press(fx, fy);
    Press(tx, ty);
    Ticks(100);  // two seconds of the game: the move made, the bubbles turned, the turn over
  }
  static forms::ReviewWindow* Review() { return Form1->findChild<forms::ReviewWindow*>("ReviewWindow"); }
};

TEST_F(ReviewOfTheGameTest, MoveReviewJudgesTheGameOnTheBoardAndPlayFromHereTakesItBack) {
  Form1->show();
  SetComputerPlaysGreen(false);
  Ticks(100);  // the first bubbles grown in
  Move(0, 0, 1, 1);
  Move(6, 0, 5, 1);
  Move(6, 6, 4, 4);
  const rules::Position afterOne = [] {
    rules::Position p = rules::Position::Start(7, 7);
    p.Play(Move::Clone(At(1, 1)));
    return p;
  }();
  Action("Review1")->trigger();
  ASSERT_NE(Review(), nullptr);
  EXPECT_EQ(Review()->windowModality(), Qt::WindowModal);
  ASSERT_TRUE(WaitFor([&] { return !Review()->Analysing(); }, 60000));
  ASSERT_EQ(Review()->Moves->topLevelItemCount(), 4);
  EXPECT_EQ(Cell(*Review(), 0, 2).left(2), "b6");
  EXPECT_EQ(Cell(*Review(), 1, 2).left(2), "f6");
  EXPECT_EQ(Cell(*Review(), 2, 2).left(4), "g1e3");

  Review()->SelectPly(1);
  EXPECT_TRUE(Image2()->ShowsOther());
  QTest::mouseClick(Review()->PlayFromButton, Qt::LeftButton);
  EXPECT_TRUE(WaitFor([&] { return Review() == nullptr; }, 1000)) << "the window goes";
  EXPECT_FALSE(Image2()->ShowsOther());
  EXPECT_TRUE(engine::PositionOf(*Game().State().Plane) == afterOne) << "back before move 2, Green to move";
  EXPECT_TRUE(Game().Assisted());
}

// Move > Review while the game is under way against the computer: the game is held at once,
// a move under way ends on the board in sight and the review opens on the board at rest;
// nothing moves behind it (the game's beats, the pause's end, a thought's late answer); once
// it closes the board shows the game as it stood, and the computer to move moves.
TEST_F(ReviewOfTheGameTest, TheReviewHoldsTheGameSoThatNothingGoesOnBehindIt) {
  using Stage = game::ComputerTurn::Stage;
  enum class When { BubblesGrow, ComputerThinks, ComputerPauses };
  struct Case {
    const char* name;
    When when;
    computer::Level green;
    std::size_t reviewed;  // the moves the review shows
  };
  Form1->show();
  for (const Case c : {Case{"while Blue's bubble grows, Green to move next", When::BubblesGrow, computer::Level::Normal, 1},
                       {"while Green thinks", When::ComputerThinks, computer::Level::Hard, 1},
                       {"while Green's choice shows", When::ComputerPauses, computer::Level::Normal, 2}}) {
    SCOPED_TRACE(c.name);
    Game().NewGame(7, 7);
    Game().SetPlayer(rules::kGreen, Game().Level(c.green));
    Ticks(100);
    Press(0, 0);
    Press(1, 1);  // Blue's clone
    ASSERT_EQ(Game().Record().moves.size(), 1u);
    ASSERT_FALSE(Game().AtRest());
    if (c.when != When::BubblesGrow) {
      for (int i = 0; i < 100 && !Game().ComputerBusy(); ++i) Game().Timer1Timer();
      ASSERT_EQ(Game().ComputerStage(), c.when == When::ComputerThinks ? Stage::Choosing : Stage::Pausing);
    }

    Action("Review1")->trigger();
    if (c.when != When::ComputerThinks) {
      EXPECT_EQ(Review(), nullptr) << "the review waits for the board to rest";
      EXPECT_FALSE(Image2()->ShowsOther());
      if (c.when == When::ComputerPauses) Game().Timer3Timer();  // Green's move is made, in sight
      Ticks(100);
    }
    ASSERT_NE(Review(), nullptr);
    EXPECT_TRUE(Game().AtRest());
    EXPECT_EQ(Review()->Moves->topLevelItemCount(), int(c.reviewed) + 1) << "the moves and the last position";
    const QImage live = forms::WrapBitmap(Game().Picture()).copy();

    Ticks(200);
    Game().Timer3Timer();
    QTest::qWait(300);  // the game loop's own beats; a dropped thought's answer would land now
    EXPECT_EQ(Game().Record().moves.size(), c.reviewed) << "no move behind the review";
    EXPECT_EQ(Game().ComputerStage(), Stage::Idle);
    EXPECT_TRUE(Image2()->ShowsOther());

    Review()->close();
    EXPECT_FALSE(Image2()->ShowsOther());
    EXPECT_EQ(DifferencesOutside(live, {}), 0) << "the game again, as it stood";
    ASSERT_TRUE(WaitFor([&] { return Review() == nullptr; }, 1000)) << "the window goes";
    // The game goes on: Green, to move, is asked and moves (its pause on its own timer).
    if (c.reviewed == 1) {
      const auto greenMoved = [] {
        Ticks(1);
        return Game().Record().moves.size() == 2;
      };
      EXPECT_TRUE(WaitFor(greenMoved, 20000)) << "Green moves after the review";
      EXPECT_EQ(Game().Record().moves.back().by, rules::kGreen);
    }
  }
}

// A review still waiting when another window comes up is given up, and the game goes on.
TEST_F(ReviewOfTheGameTest, AReviewWaitingWhenAnotherWindowComesUpIsGivenUp) {
  Form1->show();
  SetComputerPlaysGreen(true);
  Ticks(100);
  Press(0, 0);
  Press(1, 1);  // Blue's clone; Green, the computer, is to move when it has grown
  Action("Review1")->trigger();
  ASSERT_EQ(Review(), nullptr);
  Action("Newgame1")->trigger();
  ASSERT_TRUE(OKBottomDlg->isVisible());
  ASSERT_FALSE(Form1->isEnabled());
  for (int i = 0; i < 100 && !Game().ComputerBusy(); ++i) Game().Timer1Timer();
  EXPECT_EQ(Review(), nullptr);
  EXPECT_TRUE(Game().ComputerBusy()) << "no longer held: the computer makes its move";
  OKBottomDlg->hide();
  Game().Timer3Timer();
  Ticks(100);
  EXPECT_EQ(Review(), nullptr) << "and does not come up later";
  Action("Review1")->trigger();
  EXPECT_NE(Review(), nullptr) << "on a board at rest it opens at once";
}

class ReviewLanguageTest : public ReviewOfTheGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReviewLanguageTest, TheWindowSpeaksTheChosenLanguage) {
  struct Texts {
    const char* title;
    const char* moveHeader;
    const char* playFrom;
    const char* done;
    const char* person;
    const char* expert;
  };
  const Texts t = GetParam() ? Texts{"Rozbor partie", "Tah", "&Hrat odtud", "Vsechny tahy posouzeny", "Modry (Clovek)",
                                     "Zeleny (Expertni)"}
                             : Texts{"Review", "Move", "&Play from here", "Every move judged", "Blue (Person)",
                                     "Green (Expert)"};
  Form6->show();
  (GetParam() ? Child<QRadioButton>(Form6, "RadioButton2") : Child<QRadioButton>(Form6, "RadioButton1"))->setChecked(true);
  QTest::mouseClick(Child<QPushButton>(Form6, "Button1"), Qt::LeftButton);
  EXPECT_EQ(Action("Review1")->text(), t.title);
  Ticks(100);  // the first bubbles grown in: the review opens on a board at rest
  Action("Review1")->trigger();
  ASSERT_NE(Review(), nullptr);
  ASSERT_TRUE(WaitFor([&] { return !Review()->Analysing(); }, 60000));
  EXPECT_EQ(Review()->windowTitle(), t.title);
  EXPECT_EQ(Review()->Moves->headerItem()->text(2), t.moveHeader);
  EXPECT_EQ(Review()->PlayFromButton->text(), t.playFrom);
  EXPECT_EQ(Review()->Status->text(), t.done);
  Review()->close();
  // The players as the record names them, shown in the language chosen.
  const auto review = Open(PlantedBlunder());
  EXPECT_EQ(Cell(*review, 0, 1), t.person);
  EXPECT_EQ(Cell(*review, 1, 1), t.expert);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndCzech, ReviewLanguageTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Czech" : "English"; });

}  // namespace
