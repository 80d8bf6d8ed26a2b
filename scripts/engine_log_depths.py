#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# How deep kb-engine searched, by the phase of the game, from the engine logs kb-arena writes
# with --engine-log: each `position` sent to an engine, then the `info time T depth D score S
# nodes N` it answered. The phase is the share of the board's cells holding a bubble when the
# engine was asked. Prints a table in Markdown, one row a log and phase.
# Usage: scripts/engine_log_depths.py LOG...
import re
import statistics
import sys

PHASES = [("opening, under a third full", 0.0, 1 / 3), ("middle, a third to two thirds", 1 / 3, 2 / 3),
          ("end, over two thirds", 2 / 3, 1.01)]
POSITION = re.compile(r"^(\d+) > position (\d+) (\d+) (\S+) ([bg])$")
INFO = re.compile(r"^(\d+) < info time (\d+) depth (\d+) score (-?\d+) nodes (\d+)$")


def moves_of(log):
    """(fill, empty cells, time ms, depth, nodes) for every move an engine searched."""
    asked = {}
    for line in open(log, encoding="utf-8", errors="replace"):
        line = line.rstrip("\n")
        m = POSITION.match(line)
        if m:
            cells = m.group(4)
            asked[m.group(1)] = (1 - cells.count(".") / len(cells), cells.count("."))
            continue
        m = INFO.match(line)
        if m and m.group(1) in asked:
            fill, empty = asked.pop(m.group(1))
            yield fill, empty, int(m.group(2)), int(m.group(3)), int(m.group(5))


def main(logs):
    print("| log | phase | moves | depth: mean, median, least | at depth 3 or less | positions a move "
          "| positions a second | mean time |")
    print("|---|---|---|---|---|---|---|---|")
    for log in logs:
        moves = list(moves_of(log))
        for name, low, high in PHASES + [("whole game", 0.0, 1.01)]:
            part = [m for m in moves if low <= m[0] < high]
            if not part:
                continue
            depths = [m[3] for m in part]
            nodes = sum(m[4] for m in part)
            ms = sum(m[2] for m in part)
            shallow = sum(1 for d in depths if d <= 3) / len(part)
            print(f"| {log} | {name} | {len(part)} | {statistics.mean(depths):.2f}, {statistics.median(depths):g}, "
                  f"{min(depths)} | {100 * shallow:.0f} % | {nodes / len(part):,.0f} | "
                  f"{1000 * nodes / max(ms, 1):,.0f} | {ms / len(part):.1f} ms |")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: engine_log_depths.py LOG...")
    main(sys.argv[1:])
