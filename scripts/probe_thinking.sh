#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real game under Xvfb with Expert as the computer's strength, loads a crowded
# 19 × 12 board with Green to move again and again (each time Expert thinks for its second on
# the worker thread, shows its choice and moves), and prints the spread of the game timer's
# intervals while the board stands still: the thinking and the pause that follows it.
# Usage: scripts/probe_thinking.sh [build-dir]     (the game must be built there)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
source "$here/scripts/probe_lib.sh"

# Expert plays Green.
mkdir -p "$XDG_CONFIG_HOME/kalmex-bubbles"
printf '[Configuration]\nComputerStrength=expert\n' >"$XDG_CONFIG_HOME/kalmex-bubbles/kalmex-bubbles.conf"

# A crowded 19 × 12 board, Green to move: two cells of every three taken, in stripes.
{
  printf 'Kalmex Bubbles Save File'
  le32 1900; le32 1200; le32 655360; le32 200
  for slot in $(seq 0 227); do
    case $(( (slot / 19 * 2 + slot % 19) % 3 )) in
      0) le32 10000 ;; 1) le32 20000 ;; *) le32 30000 ;;
    esac
  done
} >"$work/crowded.kbsf"

cp "$build/kalmex-bubbles" "$build"/rules_*.txt "$work/"
(cd "$work" && KB_TICK_LOG="$work/ticks.log" exec ./kalmex-bubbles >/dev/null 2>&1) &
game_pid=$!
chooser=""
for _ in $(seq 300); do chooser=$(window_of_width 176) && break; sleep 0.05; done
game_pid=$(pgrep -n -f "$work/kalmex-bubbles" || pgrep -n kalmex-bubbles)
xdotool mousemove --window "$chooser" 47 72 click 1
main=""
for _ in $(seq 300); do main=$(window_of_width 632) && break; sleep 0.1; done
sleep 1

rounds=${KB_PROBE_ROUNDS:-8}
for _ in $(seq "$rounds"); do load_file "$work/crowded.kbsf"; sleep 4; done

end_game

[ -s "$work/ticks.log" ] || { echo "no tick log: the game did not end normally"; exit 1; }
# Intervals between timer events that ended while the computer thought or paused.
awk 'NR > 1 && $2 == 2 { print ($1 - prev) / 1000 } { prev = $1 }' "$work/ticks.log" |
  sort -n >"$work/intervals"
n=$(wc -l <"$work/intervals")
awk -v n="$n" '{ v[NR] = $1 } END {
  printf "timer while Expert thinks and pauses, 19x12: median %.2f ms, 99th percentile %.2f ms, largest %.2f ms (%d intervals)\n",
    v[int((n + 1) / 2)], v[int(n * 0.99 + 0.5)], v[n], n }' "$work/intervals"
