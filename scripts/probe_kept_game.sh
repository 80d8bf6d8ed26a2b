#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The kept game on a slow disk. Starts the real game under Xvfb with scripts/slow_fsync.c
# preloaded (every fsync of the game waits KB_SLOW_FSYNC_MS, 300 ms unless set), plays the
# 7 × 7 game against the computer (Normal) that comes up first, for KB_PROBE_MOVES of Blue's
# moves read off the screen (10 unless set): each move and each reply keeps the game on disk.
# Prints where the game's fsyncs ran (its window thread or another) and the spread of the game
# timer's intervals while the game was played.
# Usage: scripts/probe_kept_game.sh [build-dir]     (the game and its tests must be built there)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
scratch="$(mktemp -d)"
cc -shared -fPIC -O2 -o "$scratch/slow_fsync.so" "$here/scripts/slow_fsync.c" -ldl
export KB_TICK_LOG="$scratch/ticks" KB_SLOW_FSYNC_LOG="$scratch/syncs" KB_SLOW_FSYNC_MS="${KB_SLOW_FSYNC_MS:-300}"
. "$here/tests/e2e/e2e_lib.sh"
LD_PRELOAD="$scratch/slow_fsync.so" e2e_start "$build/kalmex-bubbles" "$build/tests/e2e/screen_reader"
moves=${KB_PROBE_MOVES:-10}

main=$(choose_language english)
focus "$main"
columns=7 rows=7
start=$(date +%s%6N)
for _ in $(seq "$moves"); do
  wait_blue_turn || break
  play_blue_move
done
wait_blue_turn || true
end=$(date +%s%6N)

end_game_with_tick_log "$scratch/ticks"
echo "slow disk: every fsync of the game waits $KB_SLOW_FSYNC_MS ms; $moves moves of Blue's and the replies"
awk '{ n[$2]++; t[$2] += $3; if ($3 > m[$2]) m[$2] = $3 }
  END { for (k in n) printf "fsync on the %s: %d calls, %.0f ms in all, longest %.0f ms\n", k, n[k], t[k], m[k] }' \
  "$scratch/syncs"
grep -q window-thread "$scratch/syncs" || echo "fsync on the window-thread: none"
# Every interval between two steps of the game loop while the game was played, and those
# between two steps of an animation (the pacer sleeps through none of them, so a long one is a
# stalled frame; an interval that began at rest may be a sleep of the pacer's).
awk -v from="$start" -v to="$end" 'NR > 1 && prev >= from && $1 <= to { print ($1 - prev) / 1000, was, $2 }
  { prev = $1; was = $2 }' "$scratch/ticks" >"$scratch/intervals"
for which in all animating; do
  awk -v which="$which" 'which == "all" || ($2 == 1 && $3 == 1) { print $1 }' "$scratch/intervals" | sort -n |
    awk -v which="$which" '{ v[NR] = $1 } END {
      printf "timer intervals, %-9s: median %.2f ms, 99th percentile %.2f ms, largest %.2f ms (%d intervals)\n",
        which, v[int((NR + 1) / 2)], v[int(NR * 0.99 + 0.5)], v[NR], NR }'
done
rm -rf "$scratch"
