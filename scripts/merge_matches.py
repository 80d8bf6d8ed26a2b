#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Merges matches played as separate runs of kb-arena (seed ranges, sessions) into one result:
# reads the last line of each run's standard output ("A vs B: W wins, D draws, L losses, ..."),
# adds the games up, and prints the merged score with its 95 % interval, from the spread of
# the games' points as kb-arena computes it, and the Elo of the score and of both ends.
# Runs of the same two players only: the names on the lines must agree.
# Usage: scripts/merge_matches.py OUTPUT...
import math
import re
import sys

RESULT = re.compile(r"^(.*) vs (.*): (\d+) wins, (\d+) draws, (\d+) losses, ")


def elo(score):
    return -400 * math.log10(1 / score - 1)


def merged(lines):
    pair, w, d, l = None, 0, 0, 0
    for text in lines:
        m = RESULT.match(text)
        if not m:
            sys.exit(f"not a kb-arena result line: {text!r}")
        if pair and pair != m.group(1, 2):
            sys.exit(f"runs of different players: {pair} and {m.group(1, 2)}")
        pair = m.group(1, 2)
        w, d, l = w + int(m.group(3)), d + int(m.group(4)), l + int(m.group(5))
    return pair, w, d, l


def interval(w, d, l):
    n = w + d + l
    score = (w + d / 2) / n
    variance = (w * (1 - score) ** 2 + d * (0.5 - score) ** 2 + l * score ** 2) / n
    lowest, highest = 0.5 / n, 1 - 0.5 / n
    clamp = lambda x: min(max(x, lowest), highest)
    if variance == 0:
        variance = clamp(score) * (1 - clamp(score))
    half = 1.959964 * math.sqrt(variance / n)
    return score, clamp(score - half), clamp(score + half)


def main(paths):
    lines = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            last = [t.rstrip("\n") for t in f if t.strip()]
        if not last:
            sys.exit(f"{path}: empty")
        lines.append(last[-1])
    (a, b), w, d, l = merged(lines)
    score, low, high = interval(w, d, l)
    # A score of 100 % or 0 % is taken as half a game short of it for the interval and the
    # Elo, as kb-arena takes it; the interval shown still reaches the score itself.
    print(f"{a} vs {b}: {w + d + l} games in {len(paths)} run{'' if len(paths) == 1 else 's'}: {w} wins, {d} draws, {l} losses, "
          f"score {100 * score:.1f} % (95 % interval {100 * min(low, score):.1f} to {100 * max(high, score):.1f} %), "
          f"Elo {elo(min(max(score, low), high)):+.0f} ({elo(low):+.0f} to {elo(high):+.0f})")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: merge_matches.py OUTPUT...")
    main(sys.argv[1:])
