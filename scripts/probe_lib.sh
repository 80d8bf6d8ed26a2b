# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the probes share, sourced by them: a scratch folder, an Xvfb server, the game's options
# in a scratch configuration folder, saved games written byte by byte, and the game's windows
# found and driven through xdotool. The sourcing script sets `build` first.
work="$(mktemp -d)"
game_pid=""; xvfb_pid=""
trap 'kill $game_pid $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
# The game's remembered options start as on a first run, whatever the user has chosen.
export XDG_CONFIG_HOME="$work/config"

# A little-endian 32-bit number, as the saved-game file holds them.
le32() { local v=$1; printf "\\x$(printf %02x $((v & 255)))\\x$(printf %02x $(((v >> 8) & 255)))\\x$(printf %02x $(((v >> 16) & 255)))\\x$(printf %02x $(((v >> 24) & 255)))"; }

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
window_of_width() {
  for id in $(xdotool search --onlyvisible --name '^Kalmex Bubbles$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$WIDTH" -eq "$1" ] && { echo "$id"; return 0; }
  done
  return 1
}
# File > Load game in the main window ($main), then the file's name typed into the open dialog.
load_file() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove $((X + 12)) $((Y + 8)) click 1
  sleep 0.3
  xdotool key Down Down Down Return
  sleep 0.6
  xdotool type --delay 2 "$1"
  xdotool key Return
}
# Alt+X and OK: the game ends normally, and writes its tick log.
end_game() {
  xdotool windowfocus --sync "$main" key alt+x
  sleep 0.5
  xdotool key Return
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
}
