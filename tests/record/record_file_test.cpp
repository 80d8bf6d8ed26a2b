// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Record files: the text written for a game, random games written and read back replaying to
// the same positions and result, and the refusal of every kind of broken text with its line.
#include <gtest/gtest.h>

#include <random>

#include "record/record_file.h"
#include "rules/notation.h"

namespace {

using record::Fault;
using record::GameRecord;
using rules::Position;

// Plays `text` (moves in the notation, one after another) from the new-game position.
GameRecord Played(int columns, int rows, std::initializer_list<const char*> moves) {
  // Each move is named in the notation and replayed on a copy, so its colour is the player to move
  // before it; Blue's moves go to "Person" and Green's to "Expert". MoveNamed is dereferenced
  // unchecked, so every name must read as a move on this board.
  GameRecord game;
  game.start = Position::Start(columns, rows);
  game.players = {"Person", "Expert"};
  Position p = game.start;
  for (const char* text : moves) {
    const rules::Move m = *rules::MoveNamed(text, p.Shape());
    game.moves.push_back({m, p.ToMove(), p.ToMove() == rules::kBlue ? "Person" : "Expert", false});
    p.Play(m);
  }
  return game;
}

TEST(RecordFile, WritesHeadersThenOneMoveALine) {
  // The unfinished game's Result line gives the bubble counts Blue first, Green second, as "0-9"
  // for Green's full board below shows.
  GameRecord game = Played(7, 7, {"b6", "f6", "a7c5", "e7"});
  game.program = "Kalmex Bubbles 1.01";
  game.date = "2026-12-13 09:41";
  game.moves[2].hinted = true;
  // A newline inside a player's name is written as a space, so the name cannot start a line of its
  // own.
  game.moves[3].player = "My\nEngine";  // a name stays on its line
  EXPECT_EQ(record::WriteRecord(game),
            "Kalmex Bubbles record 1\n"
            "Program: Kalmex Bubbles 1.01\n"
            "Date: 2026-12-13 09:41\n"
            "Board: 7x7\n"
            "Blue: Person\n"
            "Green: Expert\n"
            "Result: Unfinished 3-4\n"
            "Moves:\n"
            "1. b6 Blue Person\n"
            "2. f6 Green Expert\n"
            "3. a7c5 Blue Person (hint shown)\n"
            "4. e7 Green My Engine\n"
            "End.\n");
}

TEST(RecordFile, WritesAStartOtherThanTheNewGameAndTheResult) {
  // 3 x 3, Green to move with one empty cell: Green's clone fills the board and wins.
  GameRecord game;
  // Cells 0 to 3 Blue and the rest Green, then the middle emptied: rows BBB, B.G, GGG, Green to
  // move.
  game.start = Position::Empty(3, 3, rules::kGreen);
  const auto& shape = game.start.Shape();
  for (int cell = 0; cell < 9; ++cell) game.start.Put(cell, cell < 4 ? rules::kBlue : rules::kGreen);
  game.start.Put(shape.CellAt(1, 1), rules::kNoOwner);
  // Green's clone into the middle turns all eight neighbours, leaving nine Green bubbles and none
  // of Blue's.
  game.moves.push_back({rules::Move::Clone(shape.CellAt(1, 1)), rules::kGreen, "Hard", false});
  const std::string text = record::WriteRecord(game);
  // Start and To move appear because the start is not the new-game position; Program, Date, Blue
  // and Green, never set here, are left out.
  EXPECT_EQ(text,
            "Kalmex Bubbles record 1\n"
            "Board: 3x3\n"
            "Start: BBB/B.G/GGG\n"
            "To move: Green\n"
            "Result: Green wins 0-9\n"
            "Moves:\n"
            "1. b2 Green Hard\n"
            "End.\n");
  // The Start and To move headers carry the whole position, so reading the text gives back an
  // equal start.
  const auto read = record::ParseRecord(text);
  ASSERT_TRUE(std::holds_alternative<GameRecord>(read)) << record::Describe(std::get<record::Refusal>(read));
  EXPECT_EQ(std::get<GameRecord>(read).start, game.start);
}

// A record with every header: each case breaks one line of it.
const char* const kGood =
    "Kalmex Bubbles record 1\n"           // 1
    "Program: Kalmex Bubbles 1.01\n"      // 2
    "Date: 2026-12-13 09:41\n"            // 3
    "Board: 5x5\n"                        // 4
    "Blue: Person\n"                      // 5
    "Green: Expert\n"                     // 6
    "Result: Unfinished 3-3\n"            // 7
    "Moves:\n"                            // 8
    "1. b4 Blue Person\n"                 // 9
    "2. d4 Green Expert (hint shown)\n"   // 10
    "End.\n";                             // 11

// A game the rules have ended: Green fills the 3 x 3 board's last cell.
const char* const kOver =
    "Kalmex Bubbles record 1\n"  // 1
    "Board: 3x3\n"               // 2
    "Start: BBB/B.G/GGG\n"       // 3
    "To move: Green\n"           // 4
    "Result: Green wins 0-9\n"   // 5
    "Moves:\n"                   // 6
    "1. b2 Green Hard\n"         // 7
    "End.\n";                    // 8

// Swaps the first occurrence of `from` in a copy of the text; a `from` that is not found fails the
// test and leaves the text unchanged, so a mistyped case cannot quietly check the good record
// instead.
std::string Replaced(std::string_view from, std::string_view to, std::string text = kGood) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The same replacement made in the finished game kOver.
std::string Over(std::string_view from, std::string_view to) { return Replaced(from, to, kOver); }

TEST(RecordFile, RefusesBrokenRecordsNamingTheLineAndTheFault) {
  // Both sources must read cleanly, so each refusal below comes from its one changed line.
  ASSERT_TRUE(std::holds_alternative<GameRecord>(record::ParseRecord(kGood)));
  ASSERT_TRUE(std::holds_alternative<GameRecord>(record::ParseRecord(kOver)));
  struct Case {
    std::string text;
    int line;
    Fault fault;
    const char* shown;
  };
  const std::string full = kGood;
  const Case cases[] = {
      {"", 1, Fault::NotARecord, ""},
      {"Kalmex Bubbles Save File", 1, Fault::NotARecord, "Kalmex Bubbles Save File"},
      {Replaced("record 1", "record 2"), 1, Fault::NotARecord, "Kalmex Bubbles record 2"},
      {Replaced("Blue: Person", "Blue: Per\xC3son"), 5, Fault::NotText, ""},  // a broken UTF-8 sequence
      {Replaced("Date: 2026", "Date: \x01""2026"), 3, Fault::NotText, ""},
      {Replaced("Blue: Person", "Blue Person"), 5, Fault::BadHeader, "Blue Person"},
      {Replaced("Date:", "Played:"), 3, Fault::UnknownHeader, "Played"},
      {Replaced("Green: Expert", "Blue: Expert"), 6, Fault::RepeatedHeader, "Blue"},
      {Replaced("5x5", "20x5"), 4, Fault::BadBoard, "20x5"},
      {Replaced("5x5", "5x2"), 4, Fault::BadBoard, "5x2"},
      {Replaced("5x5", "5 by 5"), 4, Fault::BadBoard, "5 by 5"},
      {Replaced("Board: 5x5\n", ""), 7, Fault::NoBoard, ""},
      {Replaced("Board: 5x5\n", "Board: 5x5\nStart: B...G/..../...../...../G...B\nTo move: Blue\n"), 5,
       Fault::BadStart, "B...G/..../...../...../G...B"},  // a row of four cells
      {Replaced("Board: 5x5\n", "Board: 5x5\nStart: B...G/...../..x../...../G...B\n"), 5, Fault::BadStart, "x"},
      {Replaced("Board: 5x5\n", "Board: 5x5\nStart: B...G/...../...../G...B\n"), 5, Fault::BadStart,
       "B...G/...../...../G...B"},  // four rows
      {Replaced("Board: 5x5\n", "Board: 5x5\nTo move: Green\n"), 5, Fault::BadToMove, "Green"},
      {Replaced("Board: 5x5\n", "Board: 5x5\nStart: B...G/...../...../...../G...B\nTo move: Red\n"), 6,
       Fault::BadToMove, "Red"},
      {Replaced("Board: 5x5\n", "Board: 5x5\nRound: 0\n"), 5, Fault::BadRound, "0"},
      {Replaced("Board: 5x5\n", "Board: 5x5\nRound: -0\n"), 5, Fault::BadRound, "-0"},
      {Replaced("Board: 5x5\n", "Board: 5x5\nRound: +7\n"), 5, Fault::BadRound, "+7"},
      {Replaced("Board: 5x5\n", "Board: 5x5\nHelped: maybe\n"), 5, Fault::BadHeader, "maybe"},
      {Replaced("Unfinished 3-3", "Blue won"), 7, Fault::BadResult, "Blue won"},
      {Replaced("Unfinished 3-3", "Unfinished 4-3"), 7, Fault::WrongResult, "Unfinished 4-3"},
      {Replaced("1. b4 Blue Person", "1 b4 Blue Person"), 9, Fault::BadMoveLine, "1 b4 Blue Person"},
      {Replaced("1. b4 Blue Person", "1. b4 Blue"), 9, Fault::BadMoveLine, "1. b4 Blue"},
      {Replaced("1. b4 Blue Person", "1. b4 Red Person"), 9, Fault::BadMoveLine, "1. b4 Red Person"},
      {Replaced("2. d4", "3. d4"), 10, Fault::WrongNumber, "3."},
      {Replaced("2. d4", "2. f4"), 10, Fault::NoSuchMove, "f4"},  // off the 5-column board
      {Replaced("2. d4", "2. d9"), 10, Fault::NoSuchMove, "d9"},
      {Replaced("2. d4", "2. a1d4"), 10, Fault::NoSuchMove, "a1d4"},  // three steps
      {Replaced("2. d4 Green", "2. d4 Blue"), 10, Fault::WrongColour, "Blue"},
      {Replaced("2. d4", "2. b4"), 10, Fault::IllegalMove, "b4"},      // taken
      {Replaced("2. d4", "2. c3"), 10, Fault::IllegalMove, "c3"},      // no Green bubble beside it
      {Replaced("2. d4", "2. a5c5"), 10, Fault::IllegalMove, "a5c5"},  // a5 is Blue's
      {Over("Green wins 0-9", "Blue wins 0-9"), 5, Fault::WrongResult, "Blue wins 0-9"},
      {Over("Green wins 0-9", "Unfinished 0-9"), 5, Fault::WrongResult, "Unfinished 0-9"},
      {Over("End.", "2. a1 Blue Person\nEnd."), 8, Fault::MoveAfterEnd, "a1"},
      {full.substr(0, full.size() - 5), 10, Fault::Truncated, ""},
      {full.substr(0, full.find("Moves:")), 7, Fault::Truncated, ""},
      {full + "\n3. c3 Blue Person\n", 13, Fault::TextAfterEnd, "3. c3 Blue Person"},
  };
  for (const Case& c : cases) {
    // The whole Refusal is compared: the line, the fault and the text shown, which is empty for a
    // fault that is not tied to one word.
    const auto read = record::ParseRecord(c.text);
    ASSERT_TRUE(std::holds_alternative<record::Refusal>(read)) << c.text;
    const record::Refusal& r = std::get<record::Refusal>(read);
    EXPECT_EQ(r, (record::Refusal{c.line, c.fault, c.shown})) << c.text << "\n" << record::Describe(r);
  }
}

TEST(RecordFile, TheDocumentedExampleReadsAndIsWrittenAgainAsItWas) {
  const std::string example =
      "Kalmex Bubbles record 1\nProgram: Kalmex Bubbles 1.01\nDate: 2026-12-13 09:41\nBoard: 5x5\nBlue: Person\n"
      "Green: Expert\nResult: Unfinished 3-4\nMoves:\n1. b4 Blue Person\n2. d4 Green Expert\n"
      "3. a5c3 Blue Person (hint shown)\n4. e4 Green Expert\nEnd.\n";
  const auto read = record::ParseRecord(example);
  ASSERT_TRUE(std::holds_alternative<GameRecord>(read)) << record::Describe(std::get<record::Refusal>(read));
  EXPECT_EQ(record::WriteRecord(std::get<GameRecord>(read)), example);
  std::string wrong = example;
  wrong.replace(wrong.find("4. e4"), 5, "4. d3");
  EXPECT_EQ(record::Describe(std::get<record::Refusal>(record::ParseRecord(wrong))),
            "line 12: the move d3 is against the rules here");
}

// Tabs and blanks around a move line are read as the writer will write the line again, so a
// hint mark before a trailing tab still marks the hint.
TEST(RecordFile, AMoveLineReadsAsItWillBeWrittenAgain) {
  const std::string text =
      "Kalmex Bubbles record 1\nBoard: 7x7\nMoves:\n1. b6 Blue Person\n2. f6\tGreen Expert \n"
      "  3. a7c5 Blue Person (hint shown)\t\nEnd.\n";
  const auto read = record::ParseRecord(text);
  ASSERT_TRUE(std::holds_alternative<GameRecord>(read)) << record::Describe(std::get<record::Refusal>(read));
  const GameRecord& game = std::get<GameRecord>(read);
  ASSERT_EQ(game.moves.size(), 3u);
  EXPECT_EQ(game.moves[1].player, "Expert");
  EXPECT_TRUE(game.moves[2].hinted);
  EXPECT_EQ(game.moves[2].player, "Person");
  // Written again and read once more, the moves stay equal to those read from the untidy text.
  const auto again = record::ParseRecord(record::WriteRecord(game));
  ASSERT_TRUE(std::holds_alternative<GameRecord>(again));
  EXPECT_EQ(std::get<GameRecord>(again).moves, game.moves);
}

TEST(RecordFile, DescribesARefusalWithItsLine) {
  // Describe puts "line N: " before the fault's wording, with the shown text where the fault has
  // one.
  EXPECT_EQ(record::Describe({10, Fault::IllegalMove, "c3"}), "line 10: the move c3 is against the rules here");
  EXPECT_EQ(record::Describe({11, Fault::Truncated, ""}), "line 11: the record ends before its last line \"End.\"");
}

TEST(RecordFile, TellsARecordFromOtherFilesByItsFirstLine) {
  EXPECT_TRUE(record::LooksLikeRecord(kGood));
  // Only the first line is checked: a CRLF ending is accepted, but "record 12" must not pass as
  // version 1, and a file of another kind with NUL bytes is refused.
  EXPECT_TRUE(record::LooksLikeRecord("Kalmex Bubbles record 1\r\nBoard: 7x7"));
  EXPECT_FALSE(record::LooksLikeRecord("Kalmex Bubbles record 12\n"));
  EXPECT_FALSE(record::LooksLikeRecord(std::string("Kalmex Bubbles Save File") + std::string(16, '\0')));
}

// A random game: a random board, sometimes a random starting position, random legal moves
// until the game ends or stops somewhere, random players and hints.
GameRecord RandomGame(std::mt19937& rng) {
  // Both ends of the range are included.
  const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  static const char* const kPlayers[] = {"Person", "Easy", "Normal", "Hard", "Expert", "kb-engine 1.0 (Hard)", "Ďáblík ☺"};
  GameRecord game;
  // Boards from 3 to 19 columns and 3 to 12 rows.
  const int columns = pick(3, 19), rows = pick(3, 12);
  game.start = Position::Start(columns, rows);
  // One game in four starts from a random position instead: either side to move, and each cell
  // filled with one chance in three.
  if (pick(0, 3) == 0) {
    game.start = Position::Empty(columns, rows, rules::Player(pick(0, 1)));
    for (int cell = 0; cell < game.start.Shape().Cells(); ++cell)
      if (pick(0, 2) == 0) game.start.Put(cell, std::uint8_t(pick(0, 1)));
  }
  // The names include one outside ASCII, so UTF-8 names are written and read back too.
  game.players = {kPlayers[pick(0, 6)], kPlayers[pick(0, 6)]};
  if (pick(0, 1)) game.program = "Kalmex Bubbles 1.01";
  if (pick(0, 3) == 0) game.startRound = pick(1, 500);
  game.helped = pick(0, 1);
  if (pick(0, 1)) game.date = "2026-12-13 10:0" + std::to_string(pick(0, 9));
  Position p = game.start;
  // Half the games allow 1000 moves, enough for many to run until the rules end them; the others
  // stop after at most 60, and some have no move at all.
  const int length = pick(0, 1) ? 1000 : pick(0, 60);
  std::vector<rules::Move> moves;
  for (int i = 0; i < length && !p.IsOver(); ++i) {
    rules::LegalMoves(p, moves);
    rules::Move m = moves[std::size_t(pick(0, int(moves.size()) - 1))];
    // Half the clones are given an explicit source bubble, so both kinds are written and read
    // back.
    if (pick(0, 1)) m = rules::WithSource(p, m);  // a clone as a player names it
    game.moves.push_back({m, p.ToMove(), kPlayers[pick(0, 6)], pick(0, 4) == 0});
    p.Play(m);
  }
  // A declared outcome is only set on a game the rules have not ended.
  if (!p.IsOver() && pick(0, 2) == 0) game.declared = rules::Outcome(pick(0, 2));
  return game;
}

TEST(RecordFile, RandomGamesReadBackAsWritten) {
  // A fixed seed makes every run check the same 3000 games.
  std::mt19937 rng(20261213);
  int finished = 0, started = 0;
  for (int n = 0; n < 3000; ++n) {
    const GameRecord game = RandomGame(rng);
    const std::string text = record::WriteRecord(game);
    const auto read = record::ParseRecord(text);
    ASSERT_TRUE(std::holds_alternative<GameRecord>(read)) << record::Describe(std::get<record::Refusal>(read)) << "\n" << text;
    const GameRecord& back = std::get<GameRecord>(read);
    ASSERT_EQ(back.start, game.start) << text;
    ASSERT_EQ(back.moves, game.moves) << text;  // a clone's bubble aside, which the position does not depend on
    ASSERT_EQ(back.players, game.players);
    ASSERT_EQ(back.startRound, game.startRound);
    ASSERT_EQ(back.helped, game.helped);
    ASSERT_EQ(back.program, game.program);
    ASSERT_EQ(back.date, game.date);
    ASSERT_EQ(back.Result(), game.Result()) << text;
    // Both replay through the same positions, the bubbles of every clone as played.
    Position p = game.start, q = back.start;
    for (std::size_t ply = 0; ply < game.moves.size(); ++ply) {
      p.Play(game.moves[ply].move);
      q.Play(back.moves[ply].move);
      ASSERT_EQ(q, p) << ply << "\n" << text;
    }
    // Writing the record read back gives the very same text, byte for byte.
    ASSERT_EQ(record::WriteRecord(back), text);
    // Counts the games the rules ended and those with no move, for the checks below.
    finished += game.PositionAt(game.moves.size()).IsOver();
    started += game.moves.empty();
  }
  // The games cover both ends: finished ones and ones without a move.
  EXPECT_GT(finished, 300);
  EXPECT_GT(started, 10);
}

}  // namespace
