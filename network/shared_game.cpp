// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network/shared_game.h"

#include "record/record_file.h"
#include "rules/notation.h"

namespace network {

// The moves are replayed from start on every call with no check, so the cost grows with the game's
// length.
rules::Position SharedGame::Now() const {
  rules::Position p = start;
  for (const rules::Move m : moves) p.Play(m);
  return p;
}

bool LegalHere(const rules::Position& now, rules::Move m) {
  const rules::BoardShape& shape = now.Shape();
  // Cells past the board are refused here, before record::Legal is asked about the move.
  if (m.to >= shape.Cells() || (m.HasSource() && m.from >= shape.Cells())) return false;
  // A clone must cover one step and a jump two. A move with no source skips this test.
  if (m.HasSource() && shape.Distance(m.from, m.to) != (m.jump ? 2 : 1)) return false;
  return record::Legal(now, m);
}

bool IsLegalGame(const SharedGame& game) {
  // The round and the move count are bounded before any move is replayed.
  if (game.startRound < 1 || game.startRound > kMaxRound || game.moves.size() > std::size_t(kMaxGameMoves)) return false;
  rules::Position p = game.start;
  for (const rules::Move m : game.moves) {
    if (!LegalHere(p, m)) return false;
    p.Play(m);
  }
  return true;
}

std::variant<rules::Move, Deed> CheckMove(const rules::Position& now, std::size_t played, int number,
                                          rules::Player mover, std::string_view text) {
  // The checks run in a fixed order, and the first failure names the Deed: number, then notation,
  // then turn, then rules. With 4 moves played, only number 5 passes.
  if (std::size_t(number) != played + 1) return Deed::WrongNumber;
  const auto move = rules::MoveNamed(text, now.Shape());
  if (!move) return Deed::NoSuchMove;
  if (now.ToMove() != mover) return Deed::OutOfTurn;
  if (!record::Legal(now, *move)) return Deed::AgainstRules;
  return *move;
}

std::vector<Message> GameMessages(const SharedGame& game, rules::Player guestColour) {
  Message head;
  head.kind = Kind::Game;
  head.columns = game.start.Shape().Columns();
  head.rows = game.start.Shape().Rows();
  head.board = record::BoardText(game.start);
  head.toMove = game.start.ToMove();
  head.round = game.startRound;
  head.guestColour = guestColour;
  // The head carries the total move count, which the gatherer keeps as expected_ to know when it
  // is complete.
  head.number = int(game.moves.size());
  std::vector<std::string> texts;
  for (const rules::Move m : game.moves) texts.push_back(rules::MoveText(m, game.start.Shape()));
  std::vector<Message> messages{head};
  for (Message& history : HistoryMessages(texts)) messages.push_back(std::move(history));
  return messages;
}

bool GameGatherer::Begin(const Message& m) {
  auto start = record::ReadBoardText(m.board, m.columns, m.rows, m.toMove);
  if (!std::holds_alternative<rules::Position>(start)) return false;
  // A new GAME replaces any game being gathered, and now_ restarts from its start.
  game_ = SharedGame{std::get<rules::Position>(start), m.round, {}};
  now_ = game_.start;
  guestColour_ = m.guestColour;
  expected_ = m.number;
  gathering_ = true;
  return true;
}

bool GameGatherer::Take(const Message& history) {
  for (const std::string& text : history.moves) {
    // Once expected_ moves are in, any further move in a message fails it.
    if (int(game_.moves.size()) >= expected_) return false;
    // Number and mover come from the gatherer's own state, so only the notation or the rules can
    // refuse here. Moves accepted before a refused one stay in game_.
    const auto move = CheckMove(now_, game_.moves.size(), int(game_.moves.size()) + 1, now_.ToMove(), text);
    if (!std::holds_alternative<rules::Move>(move)) return false;
    now_.Play(std::get<rules::Move>(move));
    game_.moves.push_back(std::get<rules::Move>(move));
  }
  return true;
}

}  // namespace network
