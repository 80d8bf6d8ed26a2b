// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The seats and the rules that follow from who sits in them: when the board takes a press,
// and which high-score table a game's result enters, for a person or the computer in either
// seat, or in neither.
#include <gtest/gtest.h>

#include <string>

#include "engine/play_plane.h"
#include "game/press_rule.h"
#include "game/remote_player.h"
#include "game/seats.h"
#include "game/table_rule.h"
#include "tests/support/test_display.h"

namespace {

using computer::Level;
using rules::kBlue;
using rules::kGreen;

// A player that is asked for its moves; `level` none for an engine program.
class Asked : public game::GamePlayer {
 public:
  explicit Asked(std::optional<Level> level) : level_(level) {}
  QString Name() const override { return QStringLiteral("asked"); }
  std::optional<Level> TableLevel() const override { return level_; }
  void Ask(std::uint64_t, engine::GameState&, Answer) override {}

 private:
  std::optional<Level> level_;
};

struct Players {
  game::PersonPlayer person;
  Asked easy{Level::Easy}, normal{Level::Normal}, hard{Level::Hard}, expert{Level::Expert};
  Asked engineProgram{std::nullopt};
  game::RemotePlayer remote;  // a friend at another computer
  // "P" a person, "E" "N" "H" "X" a level, "e" an engine program, "r" a friend at another
  // computer; Blue's first.
  game::Seats Seat(const std::string& seating) {
    game::Seats seats;
    for (const rules::Player colour : {kBlue, kGreen}) seats.Sit(colour, Named(seating[colour]));
    return seats;
  }
  game::GamePlayer& Named(char c) {
    switch (c) {
      case 'E': return easy;
      case 'N': return normal;
      case 'H': return hard;
      case 'X': return expert;
      case 'e': return engineProgram;
      case 'r': return remote;
      default: return person;
    }
  }
};

TEST(Seats, WhatTheSeatingMeans) {
  Players p;
  struct Case {
    const char* seating;
    bool personPlays, computerPlays, classic;
  };
  const Case cases[] = {
      {"PP", true, false, true}, {"PH", true, true, true}, {"HP", true, true, false},
      {"EX", false, true, false}, {"ee", false, true, false}, {"Pr", true, true, true}, {"rP", true, true, false},
  };
  for (const Case& c : cases) {
    const game::Seats seats = p.Seat(c.seating);
    EXPECT_EQ(seats.PersonPlays(), c.personPlays) << c.seating;
    EXPECT_EQ(seats.ComputerPlays(), c.computerPlays) << c.seating;
    EXPECT_EQ(seats.Classic(), c.classic) << c.seating;
  }
  EXPECT_EQ(game::RecordName(p.person), "Person");
  EXPECT_EQ(game::RecordName(p.hard), "Hard");
  // A network game's players by the names they chose, marked so that no name reads as a
  // person's, a level's or a hint's mark when the record is opened again.
  p.remote.SetName(QStringLiteral("Expert"));
  EXPECT_EQ(game::RecordName(p.remote), "Expert (network)");
  game::NetworkPerson me;
  me.SetName(QStringLiteral("Ann (hint shown)"));
  EXPECT_EQ(game::RecordName(me), "Ann (hint shown) (network)");
}

TEST(TableRule, AGameCountsForTheWeakestLevelAskedInItWhicheverColourItPlayed) {
  Players p;
  struct Case {
    const char* seating;
    const char* asked;  // the players asked for a move during the game, as named in Seat
    Level level;
    bool againstEngineProgram;
    bool withFriend = false;
  };
  const Case cases[] = {
      {"PP", "", Level::Normal, false},
      {"PH", "H", Level::Hard, false},
      {"XP", "X", Level::Expert, false},         // the computer on Blue
      {"PH", "HE", Level::Easy, false},          // Easy took over during the game
      {"XH", "XH", Level::Hard, false},          // a watched game of two levels
      {"Pe", "e", Level::Normal, true},          // an engine program
      {"eP", "e", Level::Normal, true},          // on Blue too
      {"PP", "E", Level::Normal, false},         // people again by the end: Normal's table
      {"Pr", "r", Level::Normal, false, true},   // a friend at another computer
      {"rP", "r", Level::Normal, false, true},   // on Blue too
      {"PH", "Hr", Level::Hard, false, true},    // a friend joined the game with Hard
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.seating) + " asked " + c.asked);
    const game::Seats seats = p.Seat(c.seating);
    game::TableRule rule;
    rule.Begin(seats);
    for (const char* a = c.asked; *a; ++a) rule.Asked(p.Named(*a), false);
    EXPECT_EQ(rule.Level(seats), c.level);
    EXPECT_EQ(rule.AgainstEngineProgram(seats), c.againstEngineProgram);
    EXPECT_EQ(rule.WithFriend(), c.withFriend);
    EXPECT_FALSE(rule.Helped());
  }
}

TEST(TableRule, ARecordsPlayersCountAndAnEngineProgramWithNoMoveLeftDoesNot) {
  Players p;
  const game::Seats seats = p.Seat("PH");
  game::TableRule rule;
  rule.Begin(seats);
  record::GameRecord played;
  played.moves = {{{}, kBlue, "Person", false}, {{}, kGreen, "Easy", false}};
  rule.PlayedIn(played);
  EXPECT_EQ(rule.Level(seats), Level::Easy);
  EXPECT_FALSE(rule.AgainstEngineProgram(seats));
  rule.Asked(p.engineProgram, true);
  EXPECT_FALSE(rule.AgainstEngineProgram(seats)) << "asked only once the game was over";
  played.moves.push_back({{}, kBlue, "kb-engine 1.0", false});
  rule.PlayedIn(played);
  EXPECT_TRUE(rule.AgainstEngineProgram(seats));
  rule.SetHelped(true);
  rule.Begin(seats);
  EXPECT_FALSE(rule.Helped()) << "a new game is not helped";
  EXPECT_EQ(rule.Level(seats), Level::Hard);
}

TEST(PressRule, TheBoardTakesAPressAtRestForAPlayerWhoAnswersThroughIt) {
  Players p;
  struct Case {
    const char* what;
    const char* seating;
    rules::Player toMove;
    bool allIdle, pulsing, computerBusy;
    bool takes;
  };
  const Case cases[] = {
      {"a person to move at rest", "PH", kBlue, true, false, false, true},
      {"bubbles only pulse", "PH", kBlue, true, true, false, true},
      {"a bubble grows, vanishes or turns", "PP", kBlue, false, false, false, false},
      {"the computer makes its move", "PH", kBlue, true, false, true, false},
      {"the classic seating takes it for whichever player is to move", "PH", kGreen, true, false, false, true},
      {"the computer on Blue is to move", "HP", kBlue, true, false, false, false},
      {"the person on Green is to move", "HP", kGreen, true, false, false, true},
      {"a watched game", "EX", kGreen, true, false, false, false},
      {"a friend at another computer is to move, at the classic seating", "Pr", kGreen, true, false, false, false},
      {"the person is to move against a friend", "Pr", kBlue, true, false, false, true},
      {"a friend on Blue is to move", "rP", kBlue, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_display::TestGame g(5, 5);
    g.SetPosition({{0, 0, kBlue}, {4, 4, kGreen}});
    g.SetMover(c.toMove);
    if (c.pulsing) g.at(0, 0)->StartPulse();
    g.game.AllIdle = c.allIdle;
    EXPECT_EQ(game::BoardTakesPress(g.game, p.Seat(c.seating), c.computerBusy), c.takes);
  }
  testing_display::TestGame none(5, 5);
  none.game.Plane.reset();
  EXPECT_FALSE(game::BoardTakesPress(none.game, p.Seat("PP"), false)) << "no board";
}

}  // namespace
