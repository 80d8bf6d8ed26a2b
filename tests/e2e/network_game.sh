#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A network game as two friends play it, both copies on one display: one hosts from the command
# line (the code on it), the other joins by address (the code from the environment); a fixed
# list of moves is clicked on the board of the side to move, each board showing the position the
# rules core computes after every move, to the end of the game on both; both copies keep the
# same record of the game in progress, naming both players.
# Usage: network_game.sh <game executable> <screen_reader>
set -euo pipefail
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/network_lib.sh"
network_start "$1" "$2"
last=${#moves[@]}
for n in $(seq 1 $((last - 1))); do play_move "$n"; done
both_show $((last - 1))
# The game in progress is kept by both (a finished one no longer is): the same record.
wait_for 10 eval 'grep -q "^$((last - 1))\. " "$work/host/last-game.kbrec" "$work/guest/last-game.kbrec" 2>/dev/null &&
  [ "$(kept_moves host)" = "$(kept_moves guest)" ]' ||
  e2e_fail "the two sides kept different records: $(kept_moves host) --- $(kept_moves guest)"
for colour in Blue Green; do
  grep -q "^$colour: .* (network)\$" "$work/host/last-game.kbrec" || e2e_fail "the record does not name $colour's player"
done
play_move "$last"
both_show "$last"
as_host
wait_window '^Game Over$' >/dev/null
as_guest
wait_window '^Game Over$' >/dev/null
[ -n "${KB_E2E_SHOT:-}" ] && import -window root "$KB_E2E_SHOT"
echo "both sides played ${#moves[@]} moves to the end and kept the same record"
