#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real game under Xvfb, plays a 19 × 12 game against the computer (Normal) for a
# number of Blue's moves read off the screen, then opens the review again and again (Ctrl+E,
# a few seconds, Alt+L), so that the computer judges the game on its worker thread the whole
# time the window is up. Prints the spread of the game timer's intervals (the board's pulses
# keep it ticking) while the review is up, beside the same figures over the same length of
# time with the game alone.
# Usage: scripts/probe_review.sh [build-dir]     (the game and its tests must be built there)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
ticks="$(mktemp)"
marks="$(mktemp)"
export KB_TICK_LOG="$ticks"
. "$here/tests/e2e/e2e_lib.sh"
e2e_start "$build/kalmex-bubbles" "$build/tests/e2e/screen_reader"
moves=${KB_PROBE_MOVES:-15}
rounds=${KB_PROBE_ROUNDS:-5}
seconds=${KB_PROBE_SECONDS:-4}

main=$(choose_language english)
xdotool windowmove --sync "$main" 0 0
focus "$main"
xdotool key F2
dialog=$(wait_window '^Create new game$')
for field in 24:19 47:12; do
  click "$dialog" 130 "${field%%:*}"
  xdotool key ctrl+a
  xdotool type "${field##*:}"
done
click "$dialog" 115 109  # the computer plays Green
click "$dialog" 61 150   # OK
wait_hidden '^Create new game$'
columns=19 rows=12
for _ in $(seq "$moves"); do
  wait_blue_turn || e2e_fail "the game ended early"
  play_blue_move
done
wait_blue_turn || e2e_fail "the game ended early"

now_us() { date +%s%6N; }
# The game alone, then the review up.
start=$(now_us); sleep $((rounds * seconds)); echo "game $start $(now_us)" >>"$marks"
for _ in $(seq "$rounds"); do
  focus "$main"
  xdotool key ctrl+e
  review=$(wait_window '^Review$')
  start=$(now_us)
  sleep "$seconds"
  echo "review $start $(now_us)" >>"$marks"
  focus "$review"
  xdotool key alt+l
  wait_hidden '^Review$'
done

end_game_with_tick_log "$ticks"
for what in game review; do
  awk -v what="$what" 'FNR == NR { if ($1 == what) { from[++n] = $2; to[n] = $3 } next }
    FNR > 1 { for (i = 1; i <= n; ++i) if (prev >= from[i] && $1 <= to[i]) print ($1 - prev) / 1000 }
    { prev = $1 }' "$marks" "$ticks" | sort -n >"$work/intervals"
  count=$(wc -l <"$work/intervals")
  awk -v n="$count" -v what="$what" '{ v[NR] = $1 } END {
    printf "timer, 19x12, %-6s up: median %.2f ms, 99th percentile %.2f ms, largest %.2f ms (%d intervals)\n",
      what, v[int((n + 1) / 2)], v[int(n * 0.99 + 0.5)], v[n], n }' "$work/intervals"
done
[ -n "${KB_PROBE_KEEP:-}" ] && cp "$ticks" "$marks" "$KB_PROBE_KEEP"/
rm -f "$ticks" "$marks"
