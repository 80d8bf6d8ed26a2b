#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Records and the kept game, as a user meets them: a game saved as a record through the real
# save dialog, another game started, the record opened again through the real open dialog and
# shown as it was; then the program killed with SIGKILL in the middle of a game, started again
# (a new 7 x 7 game comes up as always) and the killed game brought back with File > Continue
# last game, the board the same as before the kill.
# Usage: records.sh <game executable> <screen_reader>
set -euo pipefail
. "$(dirname "$0")/e2e_lib.sh"
e2e_start "$1" "$2"

main=$(choose_language english)
columns=7 rows=7
for _ in 1 2; do
  wait_blue_turn || e2e_fail "the game ended within two moves"
  play_blue_move
done
wait_blue_turn || e2e_fail "the game ended within two moves"
saved_cells="$CELLS"
echo "saving $saved_cells"

# File > Save record (the fourth item): the name gets ".kbrec".
open_menu_item 0 3
answer_file_dialog '^Save As$' "my game"
wait_for 5 test -s "$work/game/my game.kbrec" || e2e_fail "no 'my game.kbrec' beside the program"
[ "$(head -n 1 "$work/game/my game.kbrec")" = "Kalmex Bubbles record 1" ] || e2e_fail "the record's first line is wrong"
grep -qx '1\. [a-g][1-7][a-g1-7]* Blue Person' "$work/game/my game.kbrec" || e2e_fail "the record lacks Blue's first move"
grep -qx '4\. [a-g][1-7][a-g1-7]* Green Normal' "$work/game/my game.kbrec" || e2e_fail "the record lacks Green's second move"

# Another game on another board.
new_5x5_game

# File > Open record (the fifth item), the record picked by its full name.
open_menu_item 0 4
answer_file_dialog '^Open$' "my game.kbrec"
columns=7 rows=7
wait_blue_turn || e2e_fail "the opened record is over"
[ "$CELLS" = "$saved_cells" ] || e2e_fail "the opened record shows $CELLS, not $saved_cells"
echo "opened $CELLS"

# Another move, then the program is killed at once, with no chance to save anything.
play_blue_move
wait_blue_turn || e2e_fail "the game ended"
killed_cells="$CELLS"
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null || true
echo "killed at $killed_cells"
[ -s "$work/game/last-game.kbrec" ] || e2e_fail "no game kept beside the program"

# Started again: the usual new game, and the killed one offered.
(cd "$work/game" && exec ./kalmex-bubbles >"$work/game.log" 2>&1) &
game_pid=$!
main=$(choose_language english)
wait_for 10 eval 'read_board "$main" 7 7; [ "$FOUND" = 1 ]' || e2e_fail "no board after the restart"
wait_blue_turn || e2e_fail "the new game is over"
new_cells="$CELLS"
[ "$new_cells" != "$killed_cells" ] || e2e_fail "the killed game came back before it was asked for"
# File > Continue last game (the sixth item).
open_menu_item 0 5
wait_for 15 eval 'blue_to_move && [ "$CELLS" = "$killed_cells" ]' ||
  e2e_fail "Continue last game shows $CELLS, not $killed_cells; the game kept: $(cat "$work/game/last-game.kbrec")"
echo "continued at $CELLS"
