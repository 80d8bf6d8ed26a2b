#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The review of a game played on screen: three moves of Blue against the computer, Move >
# Review (Ctrl+R), the positions stepped through with the keys and read off the main board,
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
xdotool key ctrl+r
review=$(wait_window '^Review$')
xdotool windowmove --sync "$review" 0 520  # below the main window, leaving its board in sight
focus "$review"

# board_shows <cells> <what>: the main board shows those cells (the frames of the moves are
# drawn on the borders and leave the cells readable).
board_shows() {
  wait_for 5 eval 'read_board "$main" 7 7; [ "$CELLS" = "$1" ]' ||
    e2e_fail "the board does not show $2: $CELLS, not $1"
}
board_shows "$now" "the last position, selected first"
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
