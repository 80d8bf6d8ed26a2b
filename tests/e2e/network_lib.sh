# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the network games' end-to-end scripts, which source it after e2e_lib.sh: two copies
# of the game on one display, each in a folder of its own (its kept game and options there),
# one hosting on a free port of the loopback address and one joining it; the moves of a fixed
# list played by clicks on the board of the side to move, and checked against the rules core.

# The fixed game on 4 x 4: twelve clones that fill the board, Green winning.
columns=4 rows=4
moves=(b3 b2 c2 c3 a3 a2 b4 c4 c1 b1 d2 d3)
code="K7QP-2MXW-9D3F"
host_pid="" guest_pid="" host_main="" guest_main=""

# A port nothing listens on now, on the loopback address.
free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
}

network_cleanup() {
  local status=$?
  if [ "$status" -ne 0 ]; then
    for side in host guest; do
      [ -s "$work/$side/game.log" ] && { echo "--- the $side's output"; cat "$work/$side/game.log"; } >&2
    done
  fi
  for pid in $host_pid $guest_pid; do kill -CONT "$pid" 2>/dev/null; kill "$pid" 2>/dev/null; done
  for pid in $host_pid $guest_pid; do wait "$pid" 2>/dev/null || true; done
  game_pid=""  # ended above
  e2e_cleanup
}

# start_copy <folder> <arguments...>: a copy of the program in $work/<folder>, started there
# (its standard input the file copy_input names, if set); sets game_pid.
start_copy() {
  local folder="$work/$1"
  shift
  mkdir -p "$folder"
  # Nothing is announced beyond this machine: the copies find no system bus, so no discovery
  # daemon hears of their games.
  export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-system-bus"
  cp "$game" "$folder/kalmex-bubbles"
  cp "$(dirname "$game")"/rules_en.txt "$(dirname "$game")"/rules_cz.txt "$folder/"
  (cd "$folder" && XDG_CONFIG_HOME="$folder/config" exec ./kalmex-bubbles "$@" <"${copy_input:-/dev/null}" \
    >"$folder/game.log" 2>&1) &
  game_pid=$!
}

# Answers the language chooser in English and prints the main window's id; the main window's
# title says soon that a network game is on.
choose_english() {
  click "$(wait_window '^Kalmex Bubbles$' 176)" 47 72
  wait_window '^Kalmex Bubbles' 632
}

# The host: a copy in host/ that hosts the 4 x 4 game of a record on the port, the code on its
# command line; sets host_pid and host_main.
start_host() {
  mkdir -p "$work/host"
  printf 'Kalmex Bubbles record 1\nBoard: 4x4\nMoves:\nEnd.\n' >"$work/host/start.kbrec"
  start_copy host --host "$port" --code "$code" start.kbrec
  host_pid=$game_pid
  host_main=$(choose_english)
  # Side by side, and the host's waiting below: a screenshot of a window shows what is on the
  # screen where it lies, and a click lands on the window on top.
  xdotool windowmove --sync "$host_main" 0 0
  xdotool windowmove --sync "$(wait_window '^Network game$')" 0 480
}

# The guest: a copy in guest/ that joins by address, the code from the environment (or, with
# "stdin", from its standard input); sets guest_pid and guest_main.
start_guest() {
  if [ "${1:-}" = stdin ]; then
    echo "$code" >"$work/code"
    copy_input="$work/code" start_copy guest --join "127.0.0.1:$port" --code -
  else
    KALMEX_BUBBLES_CODE="$code" start_copy guest --join "127.0.0.1:$port"
  fi
  guest_pid=$game_pid
  guest_main=$(choose_english)
  xdotool windowmove --sync "$guest_main" 640 0
}

# as_host / as_guest: the copy the next window look-ups and clicks are about.
as_host() { game_pid=$host_pid main=$host_main; }
as_guest() { game_pid=$guest_pid main=$guest_main; }

# expect_position <n>: sets EXPECTED, EXPECTED_TURN and LAST for the first n moves of the list.
expect_position() {
  eval "$("$reader" position "$columns" "$rows" "${moves[@]:0:$1}")"
  EXPECTED="$CELLS" EXPECTED_TURN="$TO_MOVE"
}

# shows_position <n>: whether the current copy's board shows the position after n moves, at rest.
shows_position() {
  UNSURE="" HATCHED=""
  read_board "$main" "$columns" "$rows"
  [ "$FOUND" = 1 ] && [ "$CELLS" = "$EXPECTED" ] && [ "$UNSURE" = 0 ] && [ "$HATCHED" = 0 ]
}

# both_show <n>: waits until both boards show the position after n moves.
both_show() {
  expect_position "$1"
  as_host
  wait_for 20 shows_position "$1" || e2e_fail "the host shows $CELLS (unsure $UNSURE, hatched $HATCHED) after $1 moves, not $EXPECTED"
  as_guest
  wait_for 20 shows_position "$1" || e2e_fail "the guest shows $CELLS (unsure $UNSURE, hatched $HATCHED) after $1 moves, not $EXPECTED"
}

# play_move <n>: the n-th move of the list (from 1), clicked on the board of the side to move
# (the host plays Blue), once both boards show the position before it.
play_move() {
  both_show $(($1 - 1))
  eval "$("$reader" position "$columns" "$rows" "${moves[@]:0:$1}")"
  local click=($LAST)
  if [ $(($1 % 2)) -eq 1 ]; then as_host; else as_guest; fi
  read_board "$main" "$columns" "$rows"
  local try
  for try in 1 2 3 4 5 6; do
    click "$main" $((BOARD_X + click[0])) $((BOARD_Y + click[1]))
    wait_for 2 eval 'read_board "$main" "$columns" "$rows"; [ "$HATCHED" -gt 0 ]' && break
    [ "$try" -lt 6 ] || e2e_fail "selecting the bubble for move $1 (${moves[$1 - 1]}) hatched no cell: $CELLS"
  done
  click "$main" $((BOARD_X + click[2])) $((BOARD_Y + click[3]))
}

# connected: whether the current copy's title says a network game is on with the friend.
connected() { xdotool getwindowname "$main" | grep -q ' - network game with '; }

# dismiss_questions: answers Cancel to the questions the current copy puts up meanwhile (the
# friend gone: wait for them), until none is up.
dismiss_questions() {
  local dialog
  for _ in 1 2 3 4 5; do
    dialog=$(window '^Network game$') || return 0
    focus "$dialog"
    xdotool key Escape
    sleep 0.2
  done
}

# network_start <game executable> <screen_reader>: the display, a free port, the host and the
# guest, until the guest is in.
network_start() {
  e2e_start_display "$2"
  game="$1"
  trap network_cleanup EXIT
  port=$(free_port)
  start_host
  start_guest
  as_host
  wait_hidden '^Network game$'
}

# The kept game's record from its board line on (the date and program lines aside).
kept_moves() { sed -n '/^Board:/,$p' "$work/$1/last-game.kbrec"; }
