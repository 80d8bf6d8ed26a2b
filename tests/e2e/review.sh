#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The review of a game played on screen: three moves of Blue against the computer, Move >
# Review (Ctrl+E), the positions stepped through with the keys and read off the main board,
# which shows each one as it stood, then "Play from here" (Alt+P): the review goes, the board
# is the chosen position with Blue to move, and the game goes on from it.
# Usage: review.sh <game executable> <screen_reader>
set -euo pipefail
. "$(dirname "$0")/e2e_lib.sh"
e2e_start "$1" "$2"

main=$(choose_language english)
xdotool windowmove --sync "$main" 0 0
columns=7 rows=7
# The board before each of Blue's moves: plies 0, 2 and 4 of the game.
before=()
for _ in 1 2 3; do
  wait_blue_turn || e2e_fail "the game ended after ${#before[@]} moves of Blue"
  before+=("$CELLS")
  play_blue_move
done
wait_blue_turn || e2e_fail "the game ended after Blue's third move"
now="$CELLS"
echo "played: ${before[*]} $now"

focus "$main"
xdotool key ctrl+e
review=$(wait_window '^Review$')
xdotool windowmove --sync "$review" 0 520  # below the main window, leaving its board in sight
focus "$review"

# Reads the main board as read_board does, with the frames of the moves (cyan, yellow) taken
# away first: painted grey as an empty cell's inside, and the grid lines, which they cover and
# which the reader finds the board by, drawn again where the board was found without frames.
read_framed_board() {
  shot "$main" "$work/framed.png"
  local draw="" k
  for k in 0 1 2 3 4 5 6 7; do
    draw+=" line $((grid_x + 31 * k)),$grid_y $((grid_x + 31 * k)),$((grid_y + 217))"
    draw+=" line $grid_x,$((grid_y + 31 * k)) $((grid_x + 217)),$((grid_y + 31 * k))"
  done
  convert "$work/framed.png" -fill '#CFCFCF' -opaque '#00FFFF' -opaque '#FFFF00' \
    +antialias -stroke black -strokewidth 1 -draw "$draw" "$work/board.png"
  eval "$("$reader" state "$work/board.png" 7 7)"
}
# board_shows <cells> <what>: the main board shows those cells.
board_shows() {
  expected="$1"
  wait_for 5 eval 'read_framed_board; [ "$CELLS" = "$expected" ]' ||
    e2e_fail "the board does not show $2: $CELLS, not $1"
}
# The last position is selected first: the board as it stands, nothing framed.
wait_for 5 eval 'read_board "$main" 7 7; [ "$CELLS" = "$now" ]' ||
  e2e_fail "the board does not show the last position, selected first: $CELLS, not $now"
grid_x=$BOARD_X grid_y=$BOARD_Y
xdotool key Home
board_shows "${before[0]}" "the position before move 1"
xdotool key Down Down
board_shows "${before[1]}" "the position before move 3"
xdotool key End Up Up
board_shows "${before[2]}" "the position before move 5"
xdotool key Home Down Down

xdotool key alt+p
wait_hidden '^Review$'
wait_blue_turn || e2e_fail "no move for Blue after playing from move 3"
[ "$CELLS" = "${before[1]}" ] || e2e_fail "playing from move 3 left $CELLS, not ${before[1]}"
play_blue_move
wait_blue_turn || e2e_fail "the game did not go on from move 3"
echo "went on from move 3: $CELLS"
