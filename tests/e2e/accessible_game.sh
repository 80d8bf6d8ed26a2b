#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game as a screen reader's user meets it: a private D-Bus session with the desktop's
# accessibility bus, the game exporting its accessible tree there, and accessible_game.py
# playing and reading it through that tree alone (with the keyboard for the moves).
# Usage: accessible_game.sh <game executable> <screen_reader> english|czech
set -euo pipefail
if [ -z "${KB_A11Y_SESSION:-}" ]; then
  export KB_A11Y_SESSION=1
  exec dbus-run-session -- "$0" "$@"
fi
. "$(dirname "$0")/e2e_lib.sh"
language="$3"

e2e_start_display "$2"
# The accessibility bus; its registry daemon is started on it when first asked for.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/a11y-bus.log" 2>&1 &
bus_pid=$!
trap 'kill "$bus_pid" 2>/dev/null; e2e_cleanup' EXIT
wait_for 15 eval 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1' \
  || { cat "$work/a11y-bus.log"; e2e_fail "the accessibility bus did not start"; }

# Qt exports its tree whether or not a screen reader has asked for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
mkdir "$work/game"
cp "$1" "$work/game/kalmex-bubbles"
cp "$(dirname "$1")"/rules_en.txt "$(dirname "$1")"/rules_cz.txt "$work/game/"
(cd "$work/game" && exec ./kalmex-bubbles >"$work/game.log" 2>&1) &
game_pid=$!

# The system's Python, which has the AT-SPI bindings (python3-pyatspi).
/usr/bin/python3 "$(dirname "$0")/accessible_game.py" "$game_pid" "$language" || e2e_fail "the accessible game failed"
