// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/position_picture.h"

#include "engine/game_state.h"
#include "engine/play_plane.h"
#include "engine/saved_game.h"
#include "game/kept_position.h"

namespace game {

namespace {

// The board's calls go nowhere: the picture is only drawn, never shown by the board itself.
class Unshown : public engine::BoardHost {
  void PlaceBoard(int, int) override {}
  void RepaintBoard() override {}
  void RepaintIndicator() override {}
  void ShowGameOver() override {}
};

}  // namespace

platform::Bitmap PositionPicture(const rules::Position& pos, const engine::ImageLists& lists) {
  platform::Bitmap picture, indicator(64, 64);
  platform::StatusBarModel numbers, captions;
  Unshown host;
  engine::GameState game;
  game.display = {&picture, &lists, &numbers, &captions, &indicator, &host, false};
  engine::ApplySavedGame(game, SavedGameOf(pos, 1), engine::Arrival::AtRest);
  game.Plane.reset();  // before what it draws on goes
  picture.TakeDirtyAreas();
  return picture;
}

}  // namespace game
