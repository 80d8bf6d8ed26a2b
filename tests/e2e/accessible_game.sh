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
  # The session bus starts the accessibility bus and its registry with the bus's own
  # environment: a DISPLAY of the caller's (one that may not even answer) would send them there
  # instead of to the test's X server, and the game's tree would never reach the registry.
  unset DISPLAY
  exec dbus-run-session -- "$0" "$@"
fi
. "$(dirname "$0")/e2e_lib.sh"
language="$3"

# Qt exports its tree whether or not a screen reader has asked for it; asking the session bus
# for the accessibility bus starts it (at-spi-bus-launcher, then the registry daemon), and both
# end with the session.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start "$1" "$2"

# The system's Python, which has the AT-SPI bindings (python3-pyatspi).
/usr/bin/python3 "$(dirname "$0")/accessible_game.py" "$game_pid" "$language" || e2e_fail "the accessible game failed"
