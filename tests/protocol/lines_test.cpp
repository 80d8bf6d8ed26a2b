// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The protocol's lines: how an engine's output is cut into lines, the position line, the
// move an engine names, and how a bad line is quoted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/line_splitter.h"
#include "protocol/messages.h"

namespace {

using protocol::LineSplitter;

// Drains every complete line the splitter holds and stops at the first other status, NeedMore or
// TooLong, so a line whose newline has not arrived stays buffered and is joined by the next Feed,
// as "info " and "x\n" below become "info x".
std::vector<std::string> LinesOf(LineSplitter& s) {
  std::vector<std::string> lines;
  std::string line;
  while (s.Next(line) == LineSplitter::Status::Line) lines.push_back(line);
  return lines;
}

// A line may be split across feeds, as "kb" and "pok" are; a carriage return before the newline is
// dropped, and two newlines in a row still give an empty line "" between them.
TEST(LineSplitter, CutsAtNewlinesWhereverThePiecesEnd) {
  LineSplitter s;
  s.Feed("kb");
  EXPECT_TRUE(LinesOf(s).empty());
  s.Feed("pok\nid name A\r\ninfo ");
  EXPECT_EQ(LinesOf(s), (std::vector<std::string>{"kbpok", "id name A"}));
  s.Feed("x\n\nbestmove none\n");
  EXPECT_EQ(LinesOf(s), (std::vector<std::string>{"info x", "", "bestmove none"}));
}

// Exactly kMaxLineLength characters pass with either ending, and the same length without its
// newline is still NeedMore since it may yet end in time; one character more is TooLong at once,
// newline or not.
TEST(LineSplitter, RefusesALineBeyondTheLimitWithOrWithoutItsNewline) {
  const std::string longest(protocol::kMaxLineLength, 'x');
  const struct {
    std::string bytes;
    LineSplitter::Status status;
  } cases[] = {
      {longest + "\n", LineSplitter::Status::Line},
      {longest + "\r\n", LineSplitter::Status::Line},
      {longest + "x\n", LineSplitter::Status::TooLong},
      {longest, LineSplitter::Status::NeedMore},
      {longest + "x", LineSplitter::Status::TooLong},  // known before its newline comes
  };
  for (const auto& c : cases) {
    LineSplitter s;
    s.Feed(c.bytes);
    std::string line;
    EXPECT_EQ(s.Next(line), c.status) << c.bytes.size();
  }
  // Once a line is refused, the well-formed "kbpok" behind it is never handed out: every later
  // Next answers TooLong again.
  LineSplitter s;
  s.Feed(longest + "yy\nkbpok\n");
  std::string line;
  EXPECT_EQ(s.Next(line), LineSplitter::Status::TooLong);
  EXPECT_EQ(s.Next(line), LineSplitter::Status::TooLong);  // the conversation is over
}

TEST(Messages, APositionLineNamesEveryCellRowByRowAndThePlayerToMove) {
  rules::Position p = rules::Position::Start(5, 3);
  // The fifteen cells go row by row, top row first: "b...g" puts Blue at column 0 and Green at
  // column 4 of row 0, "....." is row 1, "g...b" is row 2, and the last word is the player to
  // move.
  EXPECT_EQ(protocol::PositionLine(p), "position 5 3 b...g.....g...b b");
  p.Play(rules::Move::Clone(p.Shape().CellAt(1, 1)));  // turns Green's (0, 2)
  // The clone to (1,1) keeps Blue's (0,0) and turns only the neighbouring (0,2); Green's (4,0) is
  // three columns away and stays, and Green is now to move.
  EXPECT_EQ(protocol::PositionLine(p), "position 5 3 b...g.b...b...b g");
  // What the line says is read back as the same position, for boards of every extent.
  for (const auto& [c, r] : std::vector<std::pair<int, int>>{{3, 3}, {7, 7}, {19, 12}, {19, 3}, {3, 12}}) {
    rules::Position q = rules::Position::Start(c, r);
    // Up to six plays of the last legal move, stopping early if the game ends, so each round trip
    // checks a board that has moved on from its start.
    for (int i = 0; i < 6 && !q.IsOver(); ++i) q.Play(rules::LegalMoves(q).back());
    const std::string line = protocol::PositionLine(q);
    const auto words = protocol::Words(line);
    ASSERT_EQ(words[0], "position");
    // ParsePosition takes only the words after "position".
    const auto back = protocol::ParsePosition({words.begin() + 1, words.end()});
    ASSERT_TRUE(back.has_value()) << c << "x" << r;
    EXPECT_TRUE(*back == q) << protocol::PositionLine(q);
  }
}

TEST(Messages, RefusesPositionsThatDoNotAddUp) {
  const std::string cells = "b...g.....g...b";
  // Each string breaks one rule: the player word missing, unknown, a dot or two letters; one cell
  // short or one over; an uppercase cell; a cell count that fits but a width of 2 or 20 or a
  // height of 13; a number that is not plain digits; a word after the player.
  const std::vector<std::string> refused{
      "5 3 " + cells,
      "5 3 " + cells + " x",
      "5 3 " + cells + " .",
      "5 3 " + cells + " bg",
      "5 3 " + cells.substr(1) + " b",
      "5 3 " + cells + "b b",
      "5 3 b...G.....g...b b",
      "2 3 b....g b",
      "20 3 " + std::string(60, '.') + " b",
      "5 13 " + std::string(65, '.') + " b",
      "5 x " + cells + " b",
      "+5 3 " + cells + " b",
      "5 3 " + cells + " b extra",
  };
  for (const std::string& words : refused) {
    EXPECT_FALSE(protocol::ParsePosition(protocol::Words(words)).has_value()) << words;
  }
}

TEST(Messages, AnEnginesMoveIsTakenOnlyWhenLegal) {
  // Blue to move on 5 x 3: Blue at (0,0) and (4,2), Green at (4,0) and (0,2).
  const rules::Position p = rules::Position::Start(5, 3);
  const auto& s = p.Shape();
  // The four numbers are the source's column and row, then the target's; (0,0) to (1,1) is one
  // diagonal step, read as a clone that keeps its source.
  const auto clone = protocol::ParseBestMove(p, protocol::Words("bestmove 0 0 1 1"));
  ASSERT_TRUE(clone.has_value());
  EXPECT_TRUE(clone->IsClone());
  EXPECT_EQ(clone->to, s.CellAt(1, 1));
  EXPECT_EQ(clone->from, s.CellAt(0, 0));
  // Extra blanks between words are accepted; (4,2) to (2,1) is two columns away, read as a jump.
  const auto jump = protocol::ParseBestMove(p, protocol::Words("bestmove  4 2  2 1"));
  ASSERT_TRUE(jump.has_value());
  EXPECT_TRUE(jump->jump);
  EXPECT_EQ(*jump, rules::Move::Jump(s.CellAt(4, 2), s.CellAt(2, 1)));
  // The words must be exactly "bestmove" and four plain non-negative numbers inside the board,
  // naming a legal move for the player to move.
  for (const char* line : {"bestmove none", "bestmove 4 0 3 0" /* Green's bubble */, "bestmove 1 0 2 0" /* empty */,
                           "bestmove 0 0 4 2" /* occupied */, "bestmove 0 0 3 0" /* three steps */,
                           "bestmove 0 0 0 0", "bestmove 0 0 1", "bestmove 0 0 1 1 1", "bestmove 0 0 5 0",
                           "bestmove 0 0 1 -1", "bestmove 0 0 1 1x", "move 0 0 1 1"}) {
    EXPECT_FALSE(protocol::ParseBestMove(p, protocol::Words(line)).has_value()) << line;
  }
  // The written line uses the same column-row order, so these two lines read back as the moves
  // above.
  EXPECT_EQ(protocol::BestMoveLine(p, clone), "bestmove 0 0 1 1");
  EXPECT_EQ(protocol::BestMoveLine(p, jump), "bestmove 4 2 2 1");
  // A clone without a source comes from the mover's first bubble next to its target.
  EXPECT_EQ(protocol::BestMoveLine(p, rules::Move::Clone(s.CellAt(1, 1))), "bestmove 0 0 1 1");
  // No move is written as "bestmove none", which ParseBestMove refuses as a move.
  EXPECT_EQ(protocol::BestMoveLine(p, std::nullopt), "bestmove none");
}

TEST(Messages, GarbageIsToldApartAndQuotedReadably) {
  // Only bytes from space to tilde count as printable: control bytes, UTF-8 bytes, tab, DEL and
  // NUL are all refused.
  EXPECT_TRUE(protocol::IsPrintableAscii("bestmove 0 0 1 1 ~"));
  for (const std::string& bad : {std::string("info \x01"), std::string("caf\xc3\xa9"), std::string("a\tb"),
                                std::string("x\x7f"), std::string("\0", 1)})
    EXPECT_FALSE(protocol::IsPrintableAscii(bad)) << protocol::Quoted(bad);
  // Quoted wraps the text in single quotes and writes each unprintable byte as \x with two
  // uppercase hex digits.
  EXPECT_EQ(protocol::Quoted("\x01\xfe ok"), "'\\x01\\xFE ok'");
  // A long text keeps its first 60 characters followed by "...".
  EXPECT_EQ(protocol::Quoted(std::string(100, 'x')), "'" + std::string(60, 'x') + "...'");
}

}  // namespace
