#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A network game whose guest vanishes after a few moves: killed (the connection closes), or
# stopped with SIGSTOP (only its silence tells). The host reports it within seconds and keeps
# the game on the board; the host's side waits, and the guest joins again (killed: started
# anew, joining by address with the code on its standard input; stopped: let go on, resuming by itself): both boards show the same
# position, and the game goes on with the next move.
# Usage: network_drop.sh <game executable> <screen_reader> kill|stop
set -euo pipefail
. "$(dirname "$0")/e2e_lib.sh"
. "$(dirname "$0")/network_lib.sh"
how="$3"
network_start "$1" "$2"
for n in 1 2 3 4; do play_move "$n"; done
both_show 4

if [ "$how" = kill ]; then
  kill -9 "$guest_pid"
  wait "$guest_pid" 2>/dev/null || true
else
  kill -STOP "$guest_pid"
fi
# The host tells (a question whether to play on against the computer); the host waits.
as_host
started=$SECONDS
dialog=$(wait_window '^Network game$')
echo "the host reported the guest gone after $((SECONDS - started)) s"
focus "$dialog"
xdotool key Escape
wait_hidden '^Network game$'
as_host
shows_position 4 || e2e_fail "the host's board changed when the guest went: $CELLS"

if [ "$how" = kill ]; then
  start_guest stdin
else
  kill -CONT "$guest_pid"
fi
# Both sides say they play again. A stopped guest let go on may have heard the silence too,
# and asked meanwhile whether to play on: it waits. (A guest started anew shows its joining in
# a dialog of the same name, which must stay.)
as_guest
if [ "$how" = stop ]; then
  wait_for 30 eval 'dismiss_questions; connected' || e2e_fail "the guest does not say the game is on again"
  dismiss_questions
else
  wait_for 30 connected || e2e_fail "the guest does not say the game is on again"
fi
as_host
wait_for 30 connected || e2e_fail "the host does not say the game is on again"
both_show 4
play_move 5
both_show 5
echo "the game went on after the guest came back ($how)"
