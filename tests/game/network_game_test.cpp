// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two games in progress playing each other over a real connection on the loopback address, as
// two friends' programs do: the moves made on either board reach the other and play there as
// the friend's, both keep the same record naming both players, taking back is agreed by both,
// and the commands that would replace the game are the window's to refuse.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

#include "game/game_in_progress.h"
#include "game/network_game.h"
#include "rules/notation.h"
#include "tests/game/need_application.h"
#include "tests/support/test_display.h"

namespace {

constexpr const char* kCode = "K7QP-2MXW-9D3F";

struct Side {
  testing_display::TestDisplay display;
  game::GameInProgress game{display.lists};
  game::NetworkGame network{game, [this]() -> game::GamePlayer& { return game.Level(computer::Level::Normal); }};
  bool started = false;
  bool over = false;
  int asked = 0;
  Side() {
    game.SetAnimations(game::Animations::None);
    game.Start();
    QObject::connect(&network, &game::NetworkGame::started, [this] { started = true; });
    QObject::connect(&network, &game::NetworkGame::takeBackAsked, [this] { ++asked; });
    QObject::connect(&game, &game::GameInProgress::gameOver, [this] { over = true; });
  }
  ~Side() { game.Close(); }
};

// Runs both programs' events and game loops until `done`, for at most 20 s.
bool RunUntil(Side& a, Side& b, const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > 20000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    for (Side* side : {&a, &b}) {
      side->game.Timer1Timer();
      if (side->game.ComputerPausing()) side->game.Timer3Timer();
    }
  }
  return true;
}

class NetworkGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    network::HostSettings settings;
    settings.code = kCode;
    settings.name = QStringLiteral("Ann");
    settings.game.start = rules::Position::Start(4, 4);
    settings.hostColour = HostColour();
    settings.listenOn = QHostAddress::LocalHost;
    host.network.Host(settings);
    ASSERT_TRUE(host.network.On());
    ASSERT_TRUE(RunUntil(host, guest, [this] { return host.network.Connection()->Port() != 0; }));
    network::JoinSettings join;
    join.host = QStringLiteral("127.0.0.1");
    join.port = host.network.Connection()->Port();
    join.code = kCode;
    join.name = QStringLiteral("Bob");
    guest.network.Join(join);
    ASSERT_TRUE(RunUntil(host, guest, [this] { return host.started && guest.started; })) << "the guest never got in";
  }

  virtual rules::Player HostColour() const { return rules::kBlue; }

  // The n-th move (from 1) of `moves`, pressed on the board of the side to move once it takes
  // presses; done when both records hold it.
  void Play(const std::vector<const char*>& moves, std::size_t n) {
    const bool blueMoves = n % 2 == 1;
    Side& mover = blueMoves == (HostColour() == rules::kBlue) ? host : guest;
    ASSERT_TRUE(RunUntil(host, guest, [&] { return mover.game.TakesPress(); })) << "move " << n;
    const engine::TPlayPlane& board = *mover.game.State().Plane;
    const rules::Position before = mover.game.Record().PositionAt(n - 1);
    const rules::Move move = rules::WithSource(before, *rules::MoveNamed(moves[n - 1], board.Shape()));
    mover.game.ClickCell(board.Shape().From(move));
    mover.game.ClickCell(board.Shape().To(move));
    ASSERT_TRUE(RunUntil(host, guest, [&] { return host.game.RecordPly() == n && guest.game.RecordPly() == n; }))
        << "move " << n << " (" << moves[n - 1] << ") did not reach both boards";
  }

  // Before the games, which need it.
  struct Application {
    Application() {
      // A hosted game is announced on the local network: here, to no bus and no daemon.
      qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/kalmex-bubbles-test-bus");
      NeedApplication();
    }
  } application;
  Side host, guest;
};

TEST_F(NetworkGameTest, BothBoardsPlayTheSameGameToItsEndAndKeepTheSameRecord) {
  const std::vector<const char*> moves = {"b3", "b2", "c2", "c3", "a3", "a2", "b4", "c4", "c1", "b1", "d2", "d3"};
  EXPECT_EQ(guest.game.State().Plane->FSizeX(), 4) << "the guest plays the host's board";
  for (std::size_t n = 1; n <= moves.size(); ++n) Play(moves, n);
  const record::GameRecord& a = host.game.Record();
  const record::GameRecord& b = guest.game.Record();
  EXPECT_EQ(a.moves, b.moves);
  EXPECT_EQ(a.players, b.players);
  EXPECT_EQ(a.players[rules::kBlue], "Ann (network)");
  EXPECT_EQ(a.players[rules::kGreen], "Bob (network)");
  EXPECT_TRUE(a.PositionAt(moves.size()).IsOver());
  ASSERT_TRUE(RunUntil(host, guest, [&] { return host.over && guest.over; })) << "the game did not end on both";
  for (Side* side : {&host, &guest}) {
    EXPECT_TRUE(side->game.WithFriend()) << "a network game enters no table";
    EXPECT_EQ(side->game.State().GreenCount, 12);
  }
}

TEST_F(NetworkGameTest, TakingBackIsAskedOfTheFriendAndMadeOnBothBoardsOnlyWhenAgreed) {
  const std::vector<const char*> moves = {"b3", "b2"};
  Play(moves, 1);
  Play(moves, 2);
  // Refused: nothing changes.
  ASSERT_TRUE(RunUntil(host, guest, [&] { return host.network.CanAskTakeBack(); }));
  ASSERT_TRUE(host.network.AskTakeBack());
  ASSERT_TRUE(RunUntil(host, guest, [&] { return guest.asked == 1; }));
  guest.network.AnswerTakeBack(false);
  ASSERT_TRUE(RunUntil(host, guest, [&] { return host.network.CanAskTakeBack(); }));
  EXPECT_EQ(host.game.RecordPly(), 2u);
  EXPECT_EQ(guest.game.RecordPly(), 2u);
  // Agreed: both go back to the host's last turn before.
  ASSERT_TRUE(host.network.AskTakeBack());
  ASSERT_TRUE(RunUntil(host, guest, [&] { return guest.asked == 2; }));
  guest.network.AnswerTakeBack(true);
  ASSERT_TRUE(RunUntil(host, guest, [&] { return host.game.RecordPly() == 0 && guest.game.RecordPly() == 0; }));
  // And the game goes on from there on both.
  const std::vector<const char*> again = {"c2"};
  Play(again, 1);
}

TEST_F(NetworkGameTest, WhenTheFriendLeavesTheGameStaysAndTheComputerPlaysTheirSeat) {
  const std::vector<const char*> moves = {"b3"};
  Play(moves, 1);
  guest.network.Leave();
  EXPECT_FALSE(guest.network.On());
  EXPECT_EQ(guest.game.RecordPly(), 1u) << "the game stays on the leaver's board";
  EXPECT_EQ(&guest.game.PlayerOf(rules::kBlue), &guest.game.Level(computer::Level::Normal));
  // The host hears it; playing on, the computer answers in the friend's seat.
  ASSERT_TRUE(RunUntil(host, guest, [&] { return !host.network.Connected(); }));
  host.network.PlayOnWithout();
  ASSERT_TRUE(RunUntil(host, guest, [&] { return host.game.RecordPly() == 2; })) << "the computer did not play on";
}

class NetworkGameHostGreenTest : public NetworkGameTest {
 protected:
  rules::Player HostColour() const override { return rules::kGreen; }
};

TEST_F(NetworkGameHostGreenTest, AHostPlayingGreenLeavesBlueAndTheFirstMoveToTheGuest) {
  const std::vector<const char*> moves = {"b3", "b2", "c2", "c3"};
  ASSERT_TRUE(RunUntil(host, guest, [&] { return guest.game.TakesPress(); })) << "Blue's first move is the guest's";
  EXPECT_FALSE(host.game.TakesPress());
  for (std::size_t n = 1; n <= moves.size(); ++n) Play(moves, n);
  EXPECT_EQ(host.game.Record().moves, guest.game.Record().moves);
  EXPECT_EQ(guest.game.Record().players[rules::kBlue], "Bob (network)");
  EXPECT_EQ(guest.game.Record().players[rules::kGreen], "Ann (network)");
}

}  // namespace
