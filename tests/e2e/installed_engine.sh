#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed game with the installed engine program as Green's computer, as a user starts
# them: the build installed into a scratch prefix, whose bin/ is put on the PATH, and
# `kalmex-bubbles --engine "kalmex-bubbles-engine --level hard"`. A few moves are played against
# the engine; then the engine program is killed, and at the computer's next turn the game says
# that the engine failed, and Normal makes the move and plays on.
# Usage: installed_engine.sh <cmake> <build dir> <screen_reader>
set -euo pipefail
. "$(dirname "$0")/e2e_lib.sh"
cmake="$1"; build="$2"
prefix="$(mktemp -d)"
"$cmake" --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; rm -rf "$prefix" "$prefix.log"; echo "FAIL: the install failed"; exit 1; }
rm -f "$prefix.log"
export PATH="$prefix/bin:$PATH"
e2e_start_installed "$prefix/bin/kalmex-bubbles" "$3" --engine "kalmex-bubbles-engine --level hard"
trap 'e2e_cleanup; rm -rf "$prefix"' EXIT

# The installed engine program running as a child of the game (a zombie has no program).
engine_pid() {
  local pid
  for pid in $(ps -o pid= --ppid "$game_pid"); do
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$prefix/bin/kalmex-bubbles-engine" ] && { echo "$pid"; return 0; }
  done
  return 1
}
wait_for 10 engine_pid >/dev/null || e2e_fail "the game did not start the installed kalmex-bubbles-engine"
engine=$(engine_pid)

main=$(choose_language english)
columns=7 rows=7
# The engine's failure comes in a message box of the game's title, neither the chooser's size
# nor the main window's.
failure_shown() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$game_pid" --name '^Kalmex Bubbles$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$WIDTH" -ne 632 ] && [ "$WIDTH" -ne 176 ] && { echo "$id"; return 0; }
  done
  return 1
}

for move in 1 2 3; do
  wait_blue_turn || e2e_fail "the game ended within three moves"
  play_blue_move
done
wait_blue_turn || e2e_fail "the game ended within three moves"
failure_shown >/dev/null && e2e_fail "a failure was reported while the engine played"
[ "$(engine_pid)" = "$engine" ] || e2e_fail "the engine program was started again while it played"
echo "three moves against the engine: $CELLS"

kill -KILL "$engine"
play_blue_move
box=$(wait_for 15 failure_shown) || e2e_fail "no message after the engine program was killed"
echo "the engine's failure is reported"
focus "$box"
xdotool key Return
wait_for 5 eval '! failure_shown >/dev/null' || e2e_fail "the message stayed up"
# Normal makes Green's move, and the game goes on.
wait_blue_turn || e2e_fail "the game ended instead of Normal's move"
echo "Normal moved: $CELLS"
play_blue_move
wait_blue_turn || echo "the game ended after Normal's second move"
failure_shown >/dev/null && e2e_fail "another failure was reported"
engine_pid >/dev/null && e2e_fail "an engine program was started again"
echo "Normal plays on after the engine program was killed"
