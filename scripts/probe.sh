#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real game under Xvfb, drives it as a user would (mouse and keys through xdotool)
# and prints what it costs: time to the first window, resident memory, processor use at rest
# on the 7 × 7 start-up board and on a full 19 × 12 board, and the spread of the game timer's
# intervals while a full 19 × 12 board grows in again and again.
# Usage: scripts/probe.sh [build-dir]     (the game must be built there)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
source "$here/scripts/probe_lib.sh"

# A saved game with a full 19 × 12 board, Blue to move (so the computer has nothing to do).
{
  printf 'Kalmex Bubbles Save File'
  le32 1900; le32 1200; le32 65536; le32 200
  for slot in $(seq 0 227); do
    if (( (slot / 19 + slot % 19) % 2 )); then le32 30000; else le32 20000; fi
  done
} >"$work/full.kbsf"

cp "$build/kalmex-bubbles" "$build"/rules_*.txt "$work/"

# Processor time of all the game's threads in nanoseconds (the scheduler's own accounting,
# far finer than the 10 ms ticks of /proc/PID/stat).
cpu_ns() { cat /proc/"$game_pid"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d", s }'; }
cpu_percent_over() {  # processor use of the game over $1 seconds, in percent of one core
  local before after
  before=$(cpu_ns); sleep "$1"; after=$(cpu_ns)
  awk -v d=$((after - before)) -v s="$1" 'BEGIN { printf "%.2f", 100 * d / (s * 1e9) }'
}
load_full_board() { load_file "$work/full.kbsf"; }

start=$(now_ms)
(cd "$work" && KB_TICK_LOG="$work/ticks.log" exec ./kalmex-bubbles >/dev/null 2>&1) &
game_pid=$!
chooser=""
until chooser=$(window_of_width 176); do sleep 0.002; done
first_window_ms=$(( $(now_ms) - start ))
game_pid=$(pgrep -n -f "$work/kalmex-bubbles" || pgrep -n kalmex-bubbles)

xdotool mousemove --window "$chooser" 47 72 click 1
main=""
for _ in $(seq 300); do main=$(window_of_width 632) && break; sleep 0.1; done
sleep 2
rss_kb=$(awk '/VmRSS/ { print $2 }' "/proc/$game_pid/status")
rest_small=$(cpu_percent_over 10)

load_full_board
sleep 2
rest_full=$(cpu_percent_over 10)

# Heavy animation: the full board grows in again, over and over.
marks_before=$(date +%s)
for _ in $(seq 12); do load_full_board; sleep 0.4; done

end_game

echo "first window mapped:        ${first_window_ms} ms"
echo "resident memory at rest:    $((rss_kb / 1024)) MB (${rss_kb} kB)"
echo "processor at rest, 7x7:     ${rest_small} % of one core over 10 s"
echo "processor at rest, 19x12:   ${rest_full} % of one core over 10 s (full board)"
if [ -s "$work/ticks.log" ]; then
  # Intervals between game timer events that fell into an animation, from the first heavy load on.
  awk -v from="$marks_before" 'NR > 1 && $2 == 1 && prev / 1000000 >= from { print ($1 - prev) / 1000 } { prev = $1 }' \
    "$work/ticks.log" | sort -n >"$work/intervals"
  n=$(wc -l <"$work/intervals")
  awk -v n="$n" '{ v[NR] = $1 } END {
    printf "timer during animation:     median %.2f ms, 99th percentile %.2f ms, largest %.2f ms (%d intervals)\n",
      v[int((n + 1) / 2)], v[int(n * 0.99 + 0.5)], v[n], n }' "$work/intervals"
else
  echo "game timer intervals:       no log (the game did not end normally)"
fi
