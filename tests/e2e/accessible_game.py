# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game through its accessible tree, as a screen reader's user meets it.

Run by accessible_game.sh with the game already started on an accessibility bus:
    accessible_game.py <game pid> english|czech

English: walks every window's tree (chooser, main window with its menus, new-game dialog, the
last-move message, game over, high score, rules, About, turn indicator) and fails on any control
without a name; finds the board as a table of 7 x 7 named cells, follows it to a 5 x 5 board
and back, starts a 7 x 7 game against the computer, and plays it to the end with the keyboard
alone, Blue's moves chosen from the cells read off the tree, every move (the computer's too)
read from the announced text and checked against the cells, the result read at the end.
Czech: the same names and texts in Czech, on one move, a hint and a refusal.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi

PID = int(sys.argv[1])
LANGUAGE = sys.argv[2]

# The words the program says, by language: player names, what a cell holds, and the sentence
# patterns of an announced move, of a result and of the board's name.
TEXTS = {
    "english": {
        "players": {"Blue": "B", "Green": "G"},
        "cells": {"Blue bubble": "B", "Green bubble": "G", "empty": "."},
        "move": r"(Blue|Green) (?:clones to ([a-s]\d+)|jumps from ([a-s]\d+) to ([a-s]\d+))"
                r"(?: and turns (\d+) bubbles?)?\.",
        "counts": r" Blue (\d+), Green (\d+)\.",
        "to_move": r" (Blue|Green) to move\.",
        "win": r" Game over: (Blue|Green) wins, (\d+) to (\d+)\.",
        "draw": r" Game over: a draw, (\d+) to (\d+)\.",
        "board": "Board {0} by {1}.",
        "selected": "{0} selected.",
        "out_of_reach": "That cell is out of reach.",
        "hint": r"Hint: (?:clone|jump) from [a-s]\d+ to [a-s]\d+\.",
        "menus": ["File", "Move", "Configuration", "Help"],
    },
    "czech": {
        "players": {"Modry": "B", "Zeleny": "G"},
        "cells": {"modra bublina": "B", "zelena bublina": "G", "prazdne": "."},
        "move": r"(Modry|Zeleny) (?:klonuje na ([a-s]\d+)|skace z ([a-s]\d+) na ([a-s]\d+))"
                r"(?: a otaci (\d+) bublin[uy]?)?\.",
        "counts": r" Modry (\d+), Zeleny (\d+)\.",
        "to_move": r" Na tahu je (Modry|Zeleny)\.",
        "win": r" Konec hry: vyhral (Modry|Zeleny), (\d+) : (\d+)\.",
        "draw": r" Konec hry: remiza, (\d+) : (\d+)\.",
        "board": "Hraci plocha {0} x {1}.",
        "selected": "{0} vybrana.",
        "out_of_reach": "Na tohle pole nedosahnete.",
        "hint": r"Napoveda: (?:klon|skok) z [a-s]\d+ na [a-s]\d+\.",
        "menus": ["Soubor", "Tah", "Konfigurace", "Pomoc"],
    },
}
T = TEXTS[LANGUAGE]

# Roles a user acts on or reads, which must have a name. Panels, fillers, scroll bars and
# separators only group or decorate.
NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_IMAGE, pyatspi.ROLE_LABEL,
    pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW, pyatspi.ROLE_STATUS_BAR,
}


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


# The bounds of the waits are written for an idle machine and stretched, as in e2e_lib.sh, so that
# a busy one still passes: they only decide how soon a failure shows.
PATIENCE = int(os.environ.get("KB_E2E_PATIENCE", "4"))


def wait_for(what, seconds, probe, interval=0.05, context=lambda: ""):
    """Polls probe until it returns something true, which it returns; fails after `seconds`
    (stretched by the patience), telling what context() then says."""
    deadline = time.monotonic() + seconds * PATIENCE
    last_error = None
    while time.monotonic() < deadline:
        try:
            value = probe()
            if value:
                return value
        except Exception as error:  # an object may go away between two calls over the bus
            last_error = error
        time.sleep(interval)
    fail("timed out waiting for %s%s%s" % (what, " (%s)" % last_error if last_error else "", context()))


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        candidate = desktop.getChildAtIndex(i)
        if candidate is not None and candidate.get_process_id() == PID:
            return candidate
    return None


def fresh(obj):
    # Names and states change while the program runs: read them anew every time.
    obj.clear_cache()
    return obj


def children(obj):
    return [c for c in (obj.getChildAtIndex(i) for i in range(obj.childCount)) if c is not None]


def find(root, predicate):
    """The first object under root (root included) that the predicate accepts, or None."""
    stack = [root]
    while stack:
        obj = stack.pop()
        try:
            if predicate(obj):
                return obj
            stack.extend(reversed(children(obj)))
        except Exception:
            continue
    return None


def role_named(role, name):
    return lambda o: o.getRole() == role and o.name == name


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def window_where(predicate):
    """A showing top-level window of the game that holds an object the predicate accepts."""
    application = fresh(app())
    for window in children(application):
        if showing(window) and find(window, predicate):
            return window
    return None


def check_names(window, what):
    """Fails on any control under window without a name; returns how many were checked."""
    unnamed, checked = [], 0
    stack = [(window, what)]
    while stack:
        obj, path = stack.pop()
        role = obj.getRole()
        if role in NAMED_ROLES:
            checked += 1
            if not obj.name.strip() and (showing(obj) or role != pyatspi.ROLE_LABEL):
                unnamed.append("%s > %s %s %s" % (path, obj.getRoleName(), obj.getState().getStates(), obj.get_size()))
        for child in children(obj):
            stack.append((child, "%s > %s '%s'" % (path, obj.getRoleName(), obj.name)))
    if unnamed:
        fail("controls without a name in %s:\n  %s" % (what, "\n  ".join(unnamed)))
    print("%s: %d controls, all named" % (what, checked))


def press(obj):
    """Presses a button or a menu item through its action, as a screen reader's user can."""
    obj.queryAction().doAction(0)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)


def focus_main_window():
    """Gives the main window the keyboard focus (there is no window manager to do it)."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(PID), "--name", "^Kalmex Bubbles$"],
                         capture_output=True, text=True).stdout.split()
    for window_id in ids:
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window_id],
                                  capture_output=True, text=True).stdout
        if "WIDTH=632" in geometry:
            subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
            return
    fail("the main window is not on the screen")


# The board as the tree shows it.

class Board:
    def __init__(self, table):
        self.table = table

    def size(self):
        t = fresh(self.table).queryTable()
        return t.nColumns, t.nRows

    def cells(self):
        """{name: (column, row from the top, what it holds)} and the focused and selected names."""
        columns, rows = self.size()
        found, focused, selected = {}, [], []
        t = self.table.queryTable()
        for row in range(rows):
            for column in range(columns):
                cell = t.getAccessibleAt(row, column)
                holds = cell.description.split(",")[0]
                if holds not in T["cells"]:
                    fail("cell %s is described as '%s'" % (cell.name, cell.description))
                found[cell.name] = (column, row, T["cells"][holds])
                state = cell.getState()
                if state.contains(pyatspi.STATE_FOCUSED):
                    focused.append(cell.name)
                if state.contains(pyatspi.STATE_SELECTED):
                    selected.append(cell.name)
        return found, focused, selected

    def grid(self):
        columns, rows = self.size()
        cells, _, _ = self.cells()
        grid = [["."] * columns for _ in range(rows)]
        for column, row, holds in cells.values():
            grid[row][column] = holds
        return grid

    def check_names(self, columns, rows):
        t = fresh(self.table).queryTable()
        if (t.nColumns, t.nRows) != (columns, rows) or self.table.childCount != columns * rows:
            fail("the board is %d x %d with %d cells, not %d x %d" % (t.nColumns, t.nRows, self.table.childCount,
                                                                       columns, rows))
        for row in range(rows):
            for column in range(columns):
                cell = t.getAccessibleAt(row, column)
                expected = "abcdefghijklmnopqrs"[column] + str(rows - row)
                if cell.name != expected or cell.getRole() != pyatspi.ROLE_TABLE_CELL:
                    fail("the cell in row %d, column %d is '%s' (%s), not %s" % (row, column, cell.name,
                                                                                  cell.getRoleName(), expected))
        print("board: %d x %d cells named a1..%s%d in place" % (columns, rows, "abcdefghijklmnopqrs"[columns - 1], rows))


def cell_name(column, row, rows):
    return "abcdefghijklmnopqrs"[column] + str(rows - row)


def cell_at(name, rows):
    return "abcdefghijklmnopqrs".index(name[0]), rows - int(name[1:])


# The rules, to choose Blue's moves and to check what the announcements say.

def neighbours(grid, column, row, reach):
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            x, y = column + dx, row + dy
            if (dx or dy) and 0 <= y < len(grid) and 0 <= x < len(grid[0]):
                yield x, y, max(abs(dx), abs(dy))


def moves(grid, player):
    for y, line in enumerate(grid):
        for x, holds in enumerate(line):
            if holds == player:
                for tx, ty, distance in neighbours(grid, x, y, 2):
                    if grid[ty][tx] == ".":
                        yield (x, y), (tx, ty), distance == 2


def gain(grid, player, target):
    other = "G" if player == "B" else "B"
    return sum(1 for x, y, _ in neighbours(grid, *target, 1) if grid[y][x] == other)


def play(grid, player, source, target, jump):
    """The grid after the move, and how many bubbles it turned."""
    grid = [line[:] for line in grid]
    other = "G" if player == "B" else "B"
    turned = 0
    grid[target[1]][target[0]] = player
    if jump:
        grid[source[1]][source[0]] = "."
    for x, y, _ in neighbours(grid, *target, 1):
        if grid[y][x] == other:
            grid[y][x] = player
            turned += 1
    return grid, turned


def count(grid, player):
    return sum(line.count(player) for line in grid)


# What was said.

class Notice:
    """The notification the game says things through; remembers what it has heard."""

    def __init__(self, main):
        self.main = main
        self.heard = []

    def text(self):
        obj = find(fresh(self.main), lambda o: o.getRole() == pyatspi.ROLE_NOTIFICATION)
        return obj.name if obj is not None else None

    def wait(self, what, accept, seconds=20):
        """Waits for a new text that accept() takes, and returns accept's result."""
        def probe():
            text = self.text()
            if text and (not self.heard or text != self.heard[-1]):
                self.heard.append(text)
                print("  said: %s" % text)
            return accept(self.heard[-1]) if self.heard else None
        return wait_for(what, seconds, probe, context=lambda: "; heard so far: %s" % self.heard)

    def wait_move(self, mover):
        pattern = re.compile("^" + T["move"] + T["counts"] + "(?:" + T["to_move"] + "|" + T["win"] + "|" + T["draw"] + ")$")

        def accept(text):
            found = pattern.match(text)
            return found if found and T["players"][found.group(1)] == mover else None
        return self.wait("%s's move to be said" % mover, accept)


def read_move(said, rows):
    """(mover, source or None, target, jump, turned, blue, green, to move or None, result or None)."""
    mover = T["players"][said.group(1)]
    if said.group(2):
        source, target, jump = None, cell_at(said.group(2), rows), False
    else:
        source, target, jump = cell_at(said.group(3), rows), cell_at(said.group(4), rows), True
    turned = int(said.group(5) or 0)
    blue, green = int(said.group(6)), int(said.group(7))
    to_move = T["players"][said.group(8)] if said.group(8) else None
    if said.group(9):
        result = (T["players"][said.group(9)], int(said.group(10)), int(said.group(11)))
    elif said.group(12):
        result = ("draw", int(said.group(12)), int(said.group(13)))
    else:
        result = None
    return mover, source, target, jump, turned, blue, green, to_move, result


def check_said_move(board, grid, said, rows):
    """Checks an announced move against the position before it; returns the grid after it."""
    mover, source, target, jump, turned, blue, green, to_move, result = read_move(said, rows)
    if not jump:  # a clone names only its target: any neighbouring bubble of the mover makes it
        sources = [s for s, t, j in moves(grid, mover) if t == target and not j]
        if not sources:
            fail("'%s' is no clone of %s on %s" % (said.group(0), mover, grid))
        source = sources[0]
    elif grid[source[1]][source[0]] != mover or grid[target[1]][target[0]] != ".":
        fail("'%s' is no jump of %s on %s" % (said.group(0), mover, grid))
    after, really_turned = play(grid, mover, source, target, jump)
    if really_turned != turned or (blue, green) != (count(after, "B"), count(after, "G")):
        fail("'%s' does not agree with the move on %s (turns %d, Blue %d, Green %d)"
             % (said.group(0), grid, really_turned, count(after, "B"), count(after, "G")))
    shown = wait_for("the cells to show the move", 10, lambda: board.grid() == after and board.grid())
    if shown != after:
        fail("the cells show %s after '%s', not %s" % (shown, said.group(0), after))
    over = not any(moves(after, "G" if mover == "B" else "B"))
    if over != (result is not None) or (to_move is not None and to_move == mover):
        fail("'%s' says the wrong player to move or result" % said.group(0))
    return after, result


# Moving the keyboard's cursor.

def focused_cell(board):
    _, focused, _ = board.cells()
    return focused[0] if len(focused) == 1 else None


def move_cursor(board, target, rows):
    """Arrow keys from the focused cell to target; the focus must follow."""
    here = wait_for("a focused cell", 5, lambda: focused_cell(board))
    x, y = cell_at(here, rows)
    keys = (["Right"] * (target[0] - x) + ["Left"] * (x - target[0]) +
            ["Down"] * (target[1] - y) + ["Up"] * (y - target[1]))
    if keys:
        key(*keys)
    name = cell_name(target[0], target[1], rows)
    wait_for("the focus on %s" % name, 5, lambda: focused_cell(board) == name)


def choose_blue_move(grid):
    best = max(moves(grid, "B"), key=lambda m: (gain(grid, "B", m[1]) + (0 if m[2] else 1), not m[2]))
    return best


def select(board, notice, source, rows):
    move_cursor(board, source, rows)
    key("space")
    name = cell_name(source[0], source[1], rows)
    notice.wait("the selection to be said", lambda t: t == T["selected"].format(name))
    wait_for("%s selected" % name, 5, lambda: board.cells()[2] == [name])


def blue_move(board, notice, grid, rows, try_refusal=False):
    source, target, jump = choose_blue_move(grid)
    select(board, notice, source, rows)
    if try_refusal:
        far = [(x, y) for y in range(len(grid)) for x in range(len(grid[0]))
               if max(abs(x - source[0]), abs(y - source[1])) > 2]
        if far:
            move_cursor(board, far[0], rows)
            key("Return")
            notice.wait("the refusal to be said", lambda t: t == T["out_of_reach"])
    move_cursor(board, target, rows)
    key("Return")
    said = notice.wait_move("B")
    grid, result = check_said_move(board, grid, said, rows)
    return grid, result


def green_move(board, notice, grid, rows):
    said = notice.wait_move("G")
    return check_said_move(board, grid, said, rows)


# The windows.

def main_window():
    return wait_for("the main window", 20, lambda: window_where(lambda o: o.getRole() == pyatspi.ROLE_TABLE
                                                                and o.childCount in (49, 25)))


def choose_language():
    english = "English"
    chooser = wait_for("the language chooser", 30,
                       lambda: app() and window_where(role_named(pyatspi.ROLE_RADIO_BUTTON, english)))
    check_names(chooser, "language chooser")
    if LANGUAGE == "czech":
        press(find(chooser, role_named(pyatspi.ROLE_RADIO_BUTTON, "Cesky")))
    press(find(chooser, role_named(pyatspi.ROLE_PUSH_BUTTON, "OK")))


def check_board_start(board, main):
    board.check_names(7, 7)
    cells, _, _ = board.cells()
    start = {"a7": "B", "g1": "B", "g7": "G", "a1": "G", "d4": "."}
    for name, holds in start.items():
        if cells[name][2] != holds:
            fail("%s holds %s at the start" % (name, cells[name][2]))
    board_name = fresh(board.table).name
    if not board_name.startswith(T["board"].format(7, 7)) or "2" not in board_name:
        fail("the board's name is '%s'" % board_name)
    print("board's name: %s" % board_name)
    menus = [m.name for m in children(find(main, lambda o: o.getRole() == pyatspi.ROLE_MENU_BAR))]
    if menus[:4] != T["menus"]:
        fail("the menus are %s" % menus)


def dismiss(window, button_names):
    """Presses the first of the buttons the window has, and waits until it has gone."""
    for name in button_names:
        button = find(fresh(window), role_named(pyatspi.ROLE_PUSH_BUTTON, name))
        if button is not None:
            press(button)
            wait_for("'%s' to close" % window.name, 15, lambda: not showing(fresh(window)))
            return
    fail("no button %s in '%s'" % (button_names, window.name))


def open_window(what, keys, predicate):
    # The main window takes keys again once the window before has given it back.
    main = main_window()
    wait_for("the main window to be enabled", 15, lambda: fresh(main).getState().contains(pyatspi.STATE_SENSITIVE))
    focus_main_window()
    key(*keys)
    window = wait_for(what, 15, lambda: window_where(predicate))
    check_names(window, what)
    return window


def spin_buttons(root):
    found = []

    def walk(obj):
        if obj.getRole() == pyatspi.ROLE_SPIN_BUTTON:
            found.append(obj)
        for child in children(obj):
            walk(child)
    walk(root)
    return found


def new_game_against_computer(columns, rows):
    """The new-game dialog filled in through the tree: the size set by the spin boxes' values."""
    dialog = open_window("new-game dialog", ["F2"], lambda o: o.getRole() == pyatspi.ROLE_SPIN_BUTTON)
    spins = spin_buttons(dialog)
    if len(spins) != 2:
        fail("the new-game dialog shows %d spin boxes, not 2" % len(spins))
    for spin in spins:
        if spin.description == "":
            fail("the spin box '%s' has no description" % spin.name)
        wanted = columns if spin.description.startswith("Columns") else rows
        spin.queryValue().currentValue = wanted
        wait_for("%s at %d" % (spin.name, wanted), 5, lambda: int(fresh(spin).queryValue().currentValue) == wanted)
    computer = find(dialog, lambda o: o.getRole() == pyatspi.ROLE_RADIO_BUTTON and "omput" in o.name)
    press(computer)
    dismiss(dialog, ["OK"])


def start():
    """The language chosen, the main window's names and its first board checked."""
    choose_language()
    main = main_window()
    board = Board(find(main, lambda o: o.getRole() == pyatspi.ROLE_TABLE))
    check_board_start(board, main)
    check_names(main, "main window")
    return main, board, Notice(main)


def first_cursor_and_position(board, what):
    """Brings the keyboard's cursor up and reads the starting position off the cells."""
    focus_main_window()
    key("Down")
    return wait_for(what, 10, lambda: (lambda g: g if count(g, "B") == 2 and count(g, "G") == 2 else None)(board.grid()))


def english_game():
    main, board, notice = start()

    # First a 5 x 5 board, so that the table is seen to follow a new size; then the whole game
    # on the 7 x 7 board it starts with.
    new_game_against_computer(5, 5)
    wait_for("the 5 x 5 board", 15, lambda: board.size() == (5, 5))
    notice.wait("the new 5 x 5 board to be said", lambda t: t.startswith(T["board"].format(5, 5)))
    board.check_names(5, 5)
    new_game_against_computer(7, 7)
    wait_for("the 7 x 7 board", 15, lambda: board.size() == (7, 7))
    # Said when its bubbles have grown, and it takes presses.
    notice.wait("the new board to be said", lambda t: t.startswith(T["board"].format(7, 7)))
    board.check_names(7, 7)
    rows = 7
    grid = first_cursor_and_position(board, "the new game's cells")
    result, moves_played = None, 0
    while result is None:
        grid, result = blue_move(board, notice, grid, rows, try_refusal=moves_played == 0)
        moves_played += 1
        if result is None:
            grid, result = green_move(board, notice, grid, rows)
            moves_played += 1
        if moves_played == 2:
            last = notice.heard[-1]
            message = open_window("last-move message", ["ctrl+r"],
                                  lambda o: o.getRole() == pyatspi.ROLE_LABEL and o.name == last)
            dismiss(message, ["OK", "&OK"])
            focus_main_window()
    winner, high, low = result
    blue, green = count(grid, "B"), count(grid, "G")
    if (winner == "draw" and blue != green) or (winner != "draw" and (max(blue, green), min(blue, green)) != (high, low)) \
            or (winner == "B" and blue < green) or (winner == "G" and green < blue):
        fail("the result said (%s) does not agree with the cells: Blue %d, Green %d" % (result, blue, green))
    print("game over after %d moves: %s" % (moves_played, result))

    game_over = wait_for("the game-over window", 15,
                         lambda: window_where(lambda o: o.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
                                              and o.name == "Enter player name") or
                         window_where(lambda o: o.getRole() == pyatspi.ROLE_LABEL and "draw" in o.name))
    check_names(game_over, "game-over window")
    dismiss(game_over, ["OK"])
    # OK stores a win, and the table's window then comes up, after a draw too.
    high_score = wait_for("the high-score window", 10,
                          lambda: window_where(lambda o: o.getRole() == pyatspi.ROLE_TABLE and o.name == "High score"))
    check_names(high_score, "high-score window")
    dismiss(high_score, ["OK"])

    rules = open_window("rules window", ["F1"], lambda o: o.name == "Game rules" and o.getRole() != pyatspi.ROLE_MENU_ITEM
                        and o.getRole() != pyatspi.ROLE_FRAME and o.getRole() != pyatspi.ROLE_MENU)
    dismiss(rules, ["OK"])
    about_item = find(fresh(main), role_named(pyatspi.ROLE_MENU_ITEM, "About"))
    press(about_item)
    about = wait_for("the About box", 15,
                     lambda: window_where(lambda o: o.getRole() == pyatspi.ROLE_LABEL and o.name == "This game is freeware"))
    check_names(about, "About box")
    dismiss(about, ["OK"])

    # The turn indicator, which Configuration > Large player turn shows and hides.
    large_turn = find(fresh(main), lambda o: o.name == "Large player turn" and o.getRole() in
                      (pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_MENU_ITEM))
    press(large_turn)
    indicator = wait_for("the turn indicator", 15,
                         lambda: window_where(lambda o: o.getRole() != pyatspi.ROLE_FRAME and o.name == "Turn now"))
    check_names(indicator, "turn indicator")
    press(large_turn)
    wait_for("the turn indicator to go", 15, lambda: not showing(fresh(indicator)))


def czech_game():
    main, board, notice = start()
    rows = 7
    grid = first_cursor_and_position(board, "the first position")
    key("h")
    notice.wait("the hint to be said", lambda t: re.fullmatch(T["hint"], t))
    grid, _ = blue_move(board, notice, grid, rows, try_refusal=True)
    grid, _ = green_move(board, notice, grid, rows)
    dialog = open_window("new-game dialog", ["F2"], lambda o: o.getRole() == pyatspi.ROLE_SPIN_BUTTON)
    if not find(dialog, lambda o: o.getRole() == pyatspi.ROLE_SPIN_BUTTON and o.description.startswith("Sloupce")):
        fail("the new-game dialog's spin boxes are not described in Czech")
    dismiss(dialog, ["Zrusit", "Storno"])


if __name__ == "__main__":
    (english_game if LANGUAGE == "english" else czech_game)()
    print("PASS")
