#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where recorded games turn and how well a position's reading foretells their result, from
# the CSV that tools/kb-judge writes (the review's judgement of every move). Prints Markdown.
#   - The turn of a decided game: the first move after which the loser's value, as the review
#     judges it, stays a bubble or more behind to the end; and the loser's bad moves (a loss of
#     two bubbles or more against the review's best move), by the phase of the game.
#   - By phase, how often the sign of a reading agrees with the game's result: the review's
#     value, the static evaluation, the bubble count, the empty cells only one side reaches,
#     and the bubbles open to capture (fewer is better).
#   - How the games ended: the board full, or a side without a move while cells were empty.
# Usage: scripts/judged_games_summary.py [--player NAME] CSV...   (NAME: whose losses to read;
# every decided game when not given)
import csv
import sys
from collections import defaultdict

PHASES = [("opening", 0.0, 1 / 3), ("middle", 1 / 3, 2 / 3), ("end", 2 / 3, 1.01)]


def phase_of(fill):
    for name, low, high in PHASES:
        if low <= fill < high:
            return name
    return "end"


def games(paths):
    by_game = defaultdict(list)
    for path in paths:
        with open(path, newline="", encoding="utf-8") as f:
            for row in csv.DictReader(f):
                by_game[row["file"]].append(row)
    for rows in by_game.values():
        rows.sort(key=lambda r: int(r["ply"]))
    return by_game


def sign(x):
    return (x > 0) - (x < 0)


def main(argv):
    player = None
    if len(argv) > 2 and argv[1] == "--player":
        player, argv = argv[2], argv[2:]
    by_game = games(argv[1:])
    turns, bad = [], defaultdict(int)
    loser_moves = defaultdict(int)
    agree = defaultdict(lambda: defaultdict(lambda: [0, 0]))
    endings = defaultdict(int)
    for name, rows in by_game.items():
        result = rows[0]["result"]
        if result not in ("Blue wins", "Green wins"):
            endings["drawn or unfinished"] += 1
            continue
        winner = 1 if result == "Blue wins" else -1  # +1: Blue
        last = rows[-1]
        endings["board full" if int(last["empty"]) == 0 else "a side without a move, cells empty"] += 1
        # Readings against the result, position by position.
        for r in rows:
            ph = phase_of(float(r["fill"]))
            readings = {
                "review value": int(r["blueValue"]),
                "static evaluation": int(r["staticBlue"]),
                "bubble count": int(r["blue"]) - int(r["green"]),
                "cells only one side reaches": int(r["onlyBlue"]) - int(r["onlyGreen"]),
                "bubbles open to capture": int(r["greenOpen"]) - int(r["blueOpen"]),
            }
            for what, value in readings.items():
                if sign(value) != 0:
                    cell = agree[what][ph]
                    cell[0] += sign(value) == winner
                    cell[1] += 1
        loser = "Green" if winner == 1 else "Blue"
        movers = [r for r in rows if r["mover"]]
        if player is not None and not any(r["mover"] == loser and r["player"] == player for r in movers):
            continue
        # The loser's value after each position, for the loser.
        value = [int(r["blueValue"]) * (1 if loser == "Blue" else -1) for r in rows]
        turn = len(rows) - 1
        while turn > 0 and value[turn - 1] <= -100:
            turn -= 1
        turns.append((name, turn, len(rows) - 1, float(rows[turn]["fill"]), value[0]))
        for r in movers:
            if r["mover"] == loser:
                loser_moves[phase_of(float(r["fill"]))] += 1
                if int(r["loss"]) >= 200:
                    bad[phase_of(float(r["fill"]))] += 1

    print(f"decided games read: {len(turns)}" + (f" (lost by {player})" if player else ""))
    print()
    print("| game | turn (move, of) | board full at the turn | loser's value at the first position |")
    print("|---|---|---|---|")
    for name, turn, length, fill, first in turns:
        print(f"| {name.split('/')[-2]}/{name.split('/')[-1]} | {turn} of {length} | {100 * fill:.0f} % | {first / 100:+.2f} |")
    print()
    print("| phase | loser's moves | bad moves (loss >= 2 bubbles) | share |")
    print("|---|---|---|---|")
    for ph, _, _ in PHASES:
        n = loser_moves[ph]
        print(f"| {ph} | {n} | {bad[ph]} | {100 * bad[ph] / n if n else 0:.1f} % |")
    print()
    print("| reading: its sign agrees with the result | " + " | ".join(p for p, _, _ in PHASES) + " |")
    print("|---|" + "---|" * len(PHASES))
    for what, cells in agree.items():
        print(f"| {what} | " + " | ".join(
            f"{100 * cells[p][0] / cells[p][1]:.0f} % of {cells[p][1]}" if cells[p][1] else "-" for p, _, _ in PHASES) + " |")
    print()
    print("endings: " + ", ".join(f"{k} {v}" for k, v in endings.items()))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: judged_games_summary.py [--player NAME] CSV...")
    main(sys.argv)
