#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The layer check refuses what it must: run on a small tree with a lower layer including a
# higher one (network play including the game), the board's view including the windows and
# the shell, and Qt where it does not belong, it fails and names exactly those lines.
# Usage: check_layers_catches.sh QT_WIDGETS_INCLUDE_DIR
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
output="$(bash "$here/check_layers.sh" "$here/fixture" "$1")"
status=$?
expected='game/game.cpp: includes a Qt Widgets header below the windows: #include <QMessageBox>
game/game.cpp: includes a Qt Widgets header below the windows: #include <QtWidgets/QWidget>
game/game.cpp: includes a header of forms/: #include "forms/main_window.h"
rules/position.h: includes a header of engine/: #include "engine/game_state.h"
rules/position.h: includes a Qt header below the game: #include <QObject>
forms/board/view.cpp: includes a header of forms/ above forms/board/: #include "forms/main_window.h"
forms/board/view.cpp: includes a header of forms/ above forms/board/: #include "forms/shell/fonts.h"
network/discovery.cpp: includes a Qt Widgets header below the windows: #include <QLabel>
network/discovery.cpp: includes a header of game/: #include "game/game.h"'
sorted="$(sort <<<"$output")"
if [ "$status" -ne 1 ] || [ "$sorted" != "$(sort <<<"$expected")" ]; then
  echo "exit status $status (1 expected); output:"
  echo "$output"
  exit 1
fi
echo "the layer check refused the nine lines it must"
