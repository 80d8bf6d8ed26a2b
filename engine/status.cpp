// SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/status.h"

#include "engine/play_plane.h"

namespace engine {

int BlueShare(int blueCount, int totalCount) {
  // A loaded file may hold no bubble at all; both shares then read 0.
  if (totalCount <= 0) return 0;
  // The count is widened to long long before the multiplication by 100, so a large count cannot
  // overflow int; for example 7 blue of 22 gives 700 / 22 = 31.
  return int((long long)blueCount * 100 / totalCount);
}

std::string CountWithShare(int count, int share) {
  return std::to_string(count) + "     ( " + std::to_string(share) + "% )";
}

void ShowStatus(GameState& game) {
  CountBubbles(game);
  if (!game.display.Attached()) return;
  platform::StatusBarModel& bar = *game.display.statusBar1;
  const int share = BlueShare(game.BlueCount, game.TotalCount);
  // Green's share is taken as Blue's remainder rather than from GreenCount, so the two panels
  // always add to 100: 7 of 22 shows 31 and 69.
  const int greenShare = game.TotalCount > 0 ? 100 - share : 0;
  bar.SetPanelText(0, CountWithShare(game.BlueCount, share));
  bar.SetPanelText(1, CountWithShare(game.GreenCount, greenShare));
  bar.SetPanelText(2, std::to_string(game.TotalCount));
  bar.SetPanelText(3, std::to_string(game.RoundNo));
}

void DrawIndicator(GameState& game, Player player) {
  if (!game.display.Attached()) return;
  // The player value picks the picture from ImageList4; the host is then asked to repaint the
  // indicator so the new picture shows.
  game.display.lists->ImageList4.Draw(*game.display.indicator, 0, 0, player);
  game.display.host->RepaintIndicator();
}

void ShowTurn(GameState& game, Player player) {
  if (!game.display.Attached()) return;
  // Any player other than kBlue gets the green colour.
  game.display.statusBar2->SetColor(player == kBlue ? platform::clBlueToMove : platform::clGreenToMove);
  DrawIndicator(game, player);
}

}  // namespace engine
