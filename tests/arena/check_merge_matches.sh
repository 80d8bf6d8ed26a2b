#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/merge_matches.py: runs of a match add up to the result one run of all their games
# gives (18 wins, 1 draw and 5 losses: kb-arena's own line is "score 77.1 %, Elo 211 +/- 192"),
# and runs of other players are refused.
set -u
merge="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'think time A (x): ...\nA one vs B two: 10 wins, 1 draws, 1 losses, score 87.5 %%, Elo 338 +/- 300\n' > "$dir/first"
printf 'A one vs B two: 8 wins, 0 draws, 4 losses, score 66.7 %%, Elo 120 +/- 200\n\n' > "$dir/second"
printf 'A one vs C three: 1 wins, 0 draws, 0 losses, score 100.0 %%, Elo 0 +/- 0\n' > "$dir/other"
out=$(python3 "$merge" "$dir/first" "$dir/second") || { echo "merge failed"; exit 1; }
want='A one vs B two: 24 games in 2 runs: 18 wins, 1 draws, 5 losses, score 77.1 % (95 % interval 60.8 to 93.4 %), Elo +211 (+76 to +460)'
[ "$out" = "$want" ] || { echo "got:  $out"; echo "want: $want"; exit 1; }
if python3 "$merge" "$dir/first" "$dir/other" 2>/dev/null; then echo "runs of other players were merged"; exit 1; fi
echo "merged as one run"
