# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the end-to-end scripts, which source it: a private Xvfb server, a copy of the game
# in a scratch folder of its own, and the moves of a person at the screen: finding windows,
# clicking, typing, taking screenshots and reading them with screen_reader.
#
# Without a window manager the windows have no frames and nobody moves the keyboard focus:
# positions come from xdotool, and a window is given the focus (as a window manager would when
# it comes up or is clicked) before keys are typed into it. With KB_E2E_WINDOW_MANAGER=openbox
# the test starts openbox first, and the windows get what a desktop gives them: frames with
# title bars, a place chosen by the window manager, and the focus it hands to windows that
# come up or are activated. Positions are always taken inside a window, so the scripts work
# either way. Every wait polls for its condition and gives up after a bounded time.

# e2e_start <game executable> <screen_reader> [arguments of the game...]
# Starts Xvfb (and the window manager, if one is asked for) and a copy of the game, with the
# rules texts of the build folder beside it.
e2e_start() {
  e2e_start_display "$2"
  game="$1"
  shift 2
  # A copy of the program in a folder of its own, so its score file and saved games stay there.
  mkdir "$work/game"
  cp "$game" "$work/game/kalmex-bubbles"
  cp "$(dirname "$game")"/rules_en.txt "$(dirname "$game")"/rules_cz.txt "$work/game/"
  (cd "$work/game" && exec ./kalmex-bubbles "$@" >"$work/game.log" 2>&1) &
  game_pid=$!
}

# e2e_start_installed <installed game> <screen_reader> [arguments of the game...]
# The same with an installed game, started where it is; its files go to the scratch folder's
# data/ (XDG_DATA_HOME).
e2e_start_installed() {
  e2e_start_display "$2"
  game="$1"
  shift 2
  export XDG_DATA_HOME="$work/data"
  mkdir "$work/game"
  (cd "$work/game" && exec "$game" "$@" >"$work/game.log" 2>&1) &
  game_pid=$!
}

# e2e_start_display <screen_reader>: the scratch folder ($work), Xvfb and the window manager.
e2e_start_display() {
  reader="$1"
  work="$(mktemp -d)"
  game_pid=""
  xvfb_pid=""
  wm_pid=""
  trap e2e_cleanup EXIT

  # Xvfb picks a free display itself and writes its number once it accepts connections. It
  # must not reset when its last client leaves (a check with xdotool, a game killed on
  # purpose): while it resets it refuses connections, and the game or window manager started
  # next could not open the display. No other test's Xvfb starts or stops meanwhile, and a
  # server that named its display but does not answer a client there is replaced.
  display_lock
  for _ in 1 2 3; do
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 9>&- >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq $((300 * patience))); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] && DISPLAY=":$(head -n1 "$work/display")" xdpyinfo >/dev/null 2>&1 && break
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  display_unlock
  [ -n "$xvfb_pid" ] || { cat "$work/xvfb.log"; e2e_fail "Xvfb did not start"; }
  export DISPLAY=":$(head -n1 "$work/display")"
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # The game's remembered options go here, never into the user's configuration.
  export XDG_CONFIG_HOME="$work/config"
  case "${KB_E2E_WINDOW_MANAGER:-}" in
    "") ;;
    openbox) start_openbox ;;
    *) e2e_fail "unknown window manager '$KB_E2E_WINDOW_MANAGER'" ;;
  esac
}

# Starts openbox with its default configuration and waits until it manages the screen.
start_openbox() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_for 15 eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' \
    || { cat "$work/openbox.log"; e2e_fail "openbox did not start"; }
}

# Held, by every test on the machine, while an Xvfb starts or stops (on descriptor 9, which
# nothing started meanwhile inherits).
display_lock() {
  exec 9>"${TMPDIR:-/tmp}/kalmex-bubbles-e2e-display.lock"
  flock -w 60 9 || true  # a test stuck holding it must not stop the others for good
}

display_unlock() {
  flock -u 9
  exec 9>&-
}

e2e_cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  for pid in $game_pid $wm_pid; do wait "$pid" 2>/dev/null || true; done
  if [ -n "$xvfb_pid" ]; then
    display_lock
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    display_unlock
  fi
  wait 2>/dev/null
  rm -rf "$work"
}

# Reports a failure with what the program printed, then ends the test (or the command
# substitution it runs in, whose failure then ends the test). With KB_E2E_KEEP naming a file,
# a screenshot of the whole screen is kept there.
e2e_fail() {
  {
    echo "FAIL: $*"
    if [ -n "${KB_E2E_KEEP:-}" ] && [ -n "${DISPLAY:-}" ]; then
      import -window root "$KB_E2E_KEEP" 2>/dev/null && echo "the screen is in $KB_E2E_KEEP"
    fi
    [ -f "$work/game.log" ] && { echo "--- program output"; cat "$work/game.log"; }
  } >&2
  exit 1
}

# Every wait is for something that takes well under a second on an idle machine, and its bound
# only decides how soon a failure shows. The bounds are written for an idle machine and stretched
# by KB_E2E_PATIENCE (4 unless set), so that a busy machine (two busy loops beside the suite, one
# core for all of it) still passes; accessible_game.py reads the same factor.
patience="${KB_E2E_PATIENCE:-4}"

# deadline_in <seconds>: the value of SECONDS when that many idle-machine seconds, stretched by
# the patience, have passed.
deadline_in() {
  echo $((SECONDS + $1 * patience))
}

# Waits until cmd succeeds, polling every 0.1 s for at most the given seconds (stretched).
# wait_for <seconds> <cmd...>
wait_for() {
  local deadline
  deadline=$(deadline_in "$1")
  shift
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.1
  done
}

# Alt+X and OK in the main window ($main), as a user ends the game; fails unless the game ends
# within 10 s and leaves its tick log (KB_TICK_LOG) non-empty, as it does on a normal end.
# end_game_with_tick_log <tick log>
end_game_with_tick_log() {
  focus "$main"
  xdotool key alt+x
  sleep 0.5
  xdotool key Return
  wait_for 10 eval '! kill -0 "$game_pid" 2>/dev/null' || e2e_fail "the game did not end"
  [ -s "$1" ] || e2e_fail "no tick log: the game did not end normally"
}

# Prints the id of the game's visible window whose name matches the pattern (and, when given,
# whose width is the one given).
window() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$game_pid" --name "$1" 2>/dev/null); do
    if [ -n "${2:-}" ]; then
      eval "$(xdotool getwindowgeometry --shell "$id")"
      [ "$WIDTH" -eq "$2" ] || continue
    fi
    echo "$id"
    return 0
  done
  return 1
}

# wait_window <name pattern> [width]: prints the window's id once it is shown (15 s at most).
wait_window() {
  local id="" deadline
  deadline=$(deadline_in 15)
  until id=$(window "$@"); do
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "no window named '$1' appeared"
    sleep 0.1
  done
  echo "$id"
}

# wait_hidden <name pattern>: until no window of that name is shown.
wait_hidden() {
  local deadline
  deadline=$(deadline_in 15)
  while window "$1" >/dev/null; do
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the window named '$1' stayed up"
    sleep 0.1
  done
}

# Gives a window the keyboard focus: directly on a bare server, through the window manager
# (which raises it too) when one runs.
focus() {
  if [ -n "$wm_pid" ]; then xdotool windowactivate --sync "$1"; else xdotool windowfocus --sync "$1"; fi
}

# click <window> <x> <y>: a left click at a point of the window, then the pointer moves to the
# screen's far corner, where it makes no button or menu title look hovered.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  xdotool mousemove 1279 1023
}

shot() { import -window "$1" "$2"; }

# keep_screenshot <picture> <name>: keeps a screenshot of the program as <name> in the folder
# KB_SCREENSHOT_DIR names (docs/ to renew the pictures there), else in KB_SCREENSHOT_DEFAULT_DIR
# (the build's screenshots/, set by CTest). Pictures taken under a window manager are not kept:
# the same test without one takes them.
keep_screenshot() {
  local folder="${KB_SCREENSHOT_DIR:-${KB_SCREENSHOT_DEFAULT_DIR:-}}"
  [ -n "$folder" ] && [ -z "$wm_pid" ] || return 0
  mkdir -p "$folder"
  cp "$1" "$folder/$2"
  echo "screenshot kept: $folder/$2"
}

# read_board <main window> <columns> <rows>: takes a screenshot of the main window into
# $work/board.png and sets the variables that screen_reader state prints.
read_board() {
  shot "$1" "$work/board.png"
  eval "$("$reader" state "$work/board.png" "$2" "$3")"
}

# choose_language english|czech: answers the language chooser and prints the main window's id.
choose_language() {
  local chooser
  chooser=$(wait_window '^Kalmex Bubbles$' 176)
  [ "$1" = czech ] && click "$chooser" 13 43  # "Cesky"
  click "$chooser" 47 72                       # OK
  wait_window '^Kalmex Bubbles$' 632
}

# Whether Blue may move: the status bar shows Blue, nothing is hatched, no bubble is between two
# colours, and Blue has a move on the screen (bubbles that are still growing in may not show
# yet; when Blue has no move at all, the game-over window comes instead).
blue_to_move() {
  read_board "$main" "$columns" "$rows"
  [ "$FOUND" = 1 ] && [ "$TURN" = blue ] && [ "$UNSURE" = 0 ] && [ "$HATCHED" = 0 ] && [ -n "$MOVE" ]
}

# wait_blue_turn: until Blue may move (status 0) or the game is over (status 1); 30 s at most.
# Uses the globals main, columns and rows.
wait_blue_turn() {
  local deadline
  deadline=$(deadline_in 30)
  while :; do
    window '^Game Over$' >/dev/null && return 1
    blue_to_move && return 0
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "neither Blue's turn nor the game's end came (TURN=$TURN CELLS=$CELLS)"
    sleep 0.1
  done
}

# Plays Blue's move read from the screen: clicks a Blue bubble, sees its targets hatched,
# clicks the target, and waits until the turn passes to Green or the game ends.
play_blue_move() {
  local move=($MOVE)
  [ ${#move[@]} -eq 4 ] || e2e_fail "Blue has no move on $CELLS"
  # The board ignores presses while bubbles still grow (as after a new game, where the status
  # bar shows Blue at once): a press that hatched nothing is simply repeated.
  local try
  for try in 1 2 3 4 5 6; do
    click "$main" "${move[0]}" "${move[1]}"
    wait_for 2 eval 'read_board "$main" "$columns" "$rows"; [ "$HATCHED" -gt 0 ]' && break
    [ "$try" -lt 6 ] || e2e_fail "selecting the bubble at (${move[0]}, ${move[1]}) hatched no cell: $CELLS"
  done
  click "$main" "${move[2]}" "${move[3]}"
  wait_for 15 eval 'window "^Game Over$" >/dev/null || { read_board "$main" "$columns" "$rows"; [ "$TURN" = green ]; }' \
    || e2e_fail "the turn did not pass to Green after Blue's move to (${move[2]}, ${move[3]}): $CELLS"
}

# open_menu_item <menu index from 0> <item index from 0>: clicks the first menu's title, moves
# to the wanted menu with the arrow keys (which makes its first item the active one) and picks
# the item.
open_menu_item() {
  click "$main" 12 9
  # The menu's popup is the game's one window without a name.
  wait_for 5 window '^$' >/dev/null || e2e_fail "the menu did not open"
  local i
  for ((i = 0; i < $1; ++i)); do xdotool key Right; done
  # Opened by the mouse, the first menu has no active item yet.
  [ "$1" -eq 0 ] && xdotool key Down
  for ((i = 0; i < $2; ++i)); do xdotool key Down; done
  xdotool key Return
}

# answer_file_dialog <title pattern> <name>: types the name into the file dialog of that title
# (Save As, Open) once it comes up, and waits until it has gone.
answer_file_dialog() {
  local dialog
  dialog=$(wait_window "$1")
  focus "$dialog"
  xdotool type --delay 20 "$2"
  xdotool key Return
  wait_hidden "$1"
}

# new_5x5_game: F2 and the new-game dialog's defaults, until the 5 x 5 board shows; sets the
# globals columns and rows.
new_5x5_game() {
  local dialog
  focus "$main"
  xdotool key F2
  dialog=$(wait_window '^Create new game$')
  focus "$dialog"
  xdotool key Return
  wait_hidden '^Create new game$'
  columns=5 rows=5
  wait_for 10 eval 'read_board "$main" 5 5; [ "$FOUND" = 1 ]' || e2e_fail "no 5 x 5 board after F2"
}
