#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Playing with the keys alone, on a saved game named on the command line: the language chosen
# with Return, the position of the file on the board, Blue's moves read off the screen and made
# with the arrow keys and Space or Return (the cursor's ring seen where the keys put it), the
# computer's replies, then Ctrl+Z taking the last move back together with the reply, Ctrl+Y
# making it again, and Ctrl+Z twice going back to the position of the file.
# Usage: keyboard_play.sh <game executable> <screen_reader>
set -euo pipefail
. "$(dirname "$0")/e2e_lib.sh"

# A 5 x 5 saved game, Blue to move in round 3: the header text, the sizes x 100, the player's
# code, the round x 200 and one code per cell, as little-endian 32-bit numbers.
le32() { printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)); }
position='BB..G/B..../...../....G/G..GG'
positions="$(mktemp -d)"
saved="$positions/started from the command line.kbsf"
{
  printf 'Kalmex Bubbles Save File'
  printf "$(le32 500)$(le32 500)$(le32 65536)$(le32 600)"
  for cell in $(echo "${position//\//}" | fold -w1); do
    case "$cell" in B) printf "$(le32 20000)" ;; G) printf "$(le32 30000)" ;; *) printf "$(le32 10000)" ;; esac
  done
} >"$saved"
[ "$(stat -c %s "$saved")" = 140 ] || { rm -rf "$positions"; echo "FAIL: the saved game is not 140 bytes"; exit 1; }

e2e_start "$1" "$2" "$saved"
trap 'rm -rf "$positions"; e2e_cleanup' EXIT

chooser=$(wait_window '^Kalmex Bubbles$' 176)
focus "$chooser"
xdotool key Return  # English is chosen; Return confirms it
main=$(wait_window '^Kalmex Bubbles$' 632)
columns=5 rows=5
wait_for 15 eval 'read_board "$main" 5 5; [ "$FOUND" = 1 ] && [ "$CELLS" = "$position" ]' \
  || e2e_fail "the board does not show the saved game: $CELLS"
echo "opened from the command line: $CELLS"
focus "$main"

# The cursor comes up in the top-left cell with the first arrow key.
xdotool key Down
cursor_x=0 cursor_y=0
# Whether the board on screen shows the cursor's light ring inside cell (x, y).
ring_in() {
  shot "$main" "$work/ring.png"
  local pixel
  pixel=$(convert "$work/ring.png" -format "%[pixel:p{$((BOARD_X + 31 * $1 + 16)),$((BOARD_Y + 31 * $2 + 1))}]" info:)
  [ "$pixel" = white ] || [ "$pixel" = "srgb(255,255,255)" ]
}
wait_for 5 ring_in 0 0 || e2e_fail "no cursor in the top-left cell after an arrow key"

# keys_to <column> <row>: the arrow keys that take the cursor there.
keys_to() {
  local key
  while [ "$cursor_x" -lt "$1" ]; do key=Right; xdotool key $key; cursor_x=$((cursor_x + 1)); done
  while [ "$cursor_x" -gt "$1" ]; do key=Left; xdotool key $key; cursor_x=$((cursor_x - 1)); done
  while [ "$cursor_y" -lt "$2" ]; do key=Down; xdotool key $key; cursor_y=$((cursor_y + 1)); done
  while [ "$cursor_y" -gt "$2" ]; do key=Up; xdotool key $key; cursor_y=$((cursor_y - 1)); done
}

# Blue's move read from the screen, made with keys: Space on the bubble, Return on the target.
play_blue_move_by_keys() {
  local move=($MOVE)
  [ ${#move[@]} -eq 4 ] || e2e_fail "Blue has no move on $CELLS"
  local from=($(((move[0] - BOARD_X - 1) / 31)) $(((move[1] - BOARD_Y - 1) / 31)))
  local to=($(((move[2] - BOARD_X - 1) / 31)) $(((move[3] - BOARD_Y - 1) / 31)))
  keys_to "${from[@]}"
  wait_for 5 ring_in "${from[@]}" || e2e_fail "the cursor is not on (${from[*]})"
  xdotool key space
  wait_for 5 eval 'read_board "$main" 5 5; [ "$HATCHED" -gt 0 ]' || e2e_fail "Space on (${from[*]}) hatched no cell: $CELLS"
  keys_to "${to[@]}"
  xdotool key Return
  wait_for 15 eval 'window "^Game Over$" >/dev/null || { read_board "$main" 5 5; [ "$TURN" = green ]; }' \
    || e2e_fail "the turn did not pass to Green after Blue's move to (${to[*]}): $CELLS"
  echo "Blue moved by keys from (${from[*]}) to (${to[*]})"
}

# shows <cells> <what>: waits until the board at rest shows those cells with Blue to move.
shows() {
  expected="$1"
  wait_for 10 eval 'read_board "$main" 5 5; [ "$CELLS" = "$expected" ] && [ "$TURN" = blue ]' \
    || e2e_fail "$2: the board shows $CELLS with $TURN to move, not $1 with Blue"
}

wait_blue_turn || e2e_fail "the game ended at once"
play_blue_move_by_keys
wait_blue_turn || e2e_fail "the game ended after one move"
first="$CELLS"
play_blue_move_by_keys
wait_blue_turn || e2e_fail "the game ended after two moves"
second="$CELLS"
echo "after two moves and replies: $second"

xdotool key ctrl+z
shows "$first" "Ctrl+Z"
xdotool key ctrl+y
shows "$second" "Ctrl+Y"
xdotool key ctrl+z ctrl+z
shows "$position" "Ctrl+Z twice"
echo "taken back to the saved game's position by keys"
