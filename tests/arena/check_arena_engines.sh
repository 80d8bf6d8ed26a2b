#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs kb-arena against engine programs as a user would: kb-engine against the level it wraps,
# and a test engine misbehaving in each way an engine may, which must lose every game by
# forfeit with the right reason on standard error, while the match goes on to its result line.
# No engine process (nor anything one started) may be left when the arena has ended: the
# engines are started through links in a folder of this run, and no process may name it.
set -u
tag=$(mktemp -d /tmp/kb-arena-engines-XXXXXX)
ln -s "$(realpath "$2")" "$tag/kb-engine"
ln -s "$(realpath "$3")" "$tag/misbehaving_engine"
arena="$1" kbengine="$tag/kb-engine" misbehaving="$tag/misbehaving_engine"
out=$(mktemp) err=$(mktemp)
trap 'rm -rf "$out" "$err" "$tag"' EXIT
fail() {
  echo "FAIL: $*"
  echo "--- standard output:"; cat "$out"
  echo "--- standard error:"; cat "$err"
  exit 1
}
# (An engine's own children are sent SIGKILL with it, but may take a moment to go.)
no_engine_left() {
  local left
  for _ in $(seq 50); do
    left=$(pgrep -f -- "$tag" | tr '\n' ' ')
    [ -z "$left" ] && return
    sleep 0.1
  done
  fail "$1: engine processes left: $left"
}
result_re() { echo "^$1 vs $2: ([0-9]+) wins, ([0-9]+) draws, ([0-9]+) losses, score [0-9]+\.[0-9] %, Elo -?[0-9]+ \+/- [0-9]+$"; }

# The same strength on both sides: every game is played out, none forfeited. (Four games say
# nothing about who is stronger, so the score is not held to anything.)
"$arena" --a expert --b "engine:$kbengine --level expert" --games 4 --size 5x5 --move-ms 30 --jobs 2 \
  >"$out" 2>"$err" || fail "expert against kb-engine exited with $?"
[[ "$(tail -n 1 "$out")" =~ $(result_re expert "kb-engine expert") ]] || fail "expert: last line"
(( BASH_REMATCH[1] + BASH_REMATCH[2] + BASH_REMATCH[3] == 4 )) || fail "expert: the games do not add up"
grep -qx 'games lost by forfeit: A 0, B 0' "$out" || fail "expert: forfeits"
no_engine_left "expert"

# Normal against kb-engine's Normal, both drawing from seed 5 in every game: each opening's two
# games, one with each side as Blue, are the same game move for move, so the score is even.
"$arena" --a normal --b "engine:$kbengine --level normal --seed 5" --level-seed 5 --games 8 --size 7x6 \
  --jobs 2 >"$out" 2>"$err" || fail "normal against kb-engine exited with $?"
[[ "$(tail -n 1 "$out")" =~ $(result_re normal "kb-engine normal") ]] || fail "normal: last line"
[ "${BASH_REMATCH[1]}" = "${BASH_REMATCH[3]}" ] || fail "normal: wins and losses differ"
for opening in 0 1 2 3; do
  games=$(sed -n "s/^game [0-9]*\/8 (opening $opening, normal as [A-Za-z]*): \(Blue .* moves\).*/\1/p" "$err" | sort -u)
  [ "$(printf '%s\n' "$games" | wc -l)" -eq 1 ] && [ -n "$games" ] || fail "normal: opening $opening played two ways: $games"
done
no_engine_left "normal"

# Each misbehaviour, two games with each (one as Blue, one as Green): the engine forfeits both,
# is started afresh for the second, and the arena ends with its result line.
check_forfeits() {
  local mode="$1" name="$2" reason="$3" program="${4:-$misbehaving}"
  "$arena" --a normal --b "engine:$program --mode $mode" --games 2 --move-ms 30 --margin-ms 200 \
    --jobs 1 >"$out" 2>"$err" || fail "$mode: exited with $?"
  [ "$(grep -cF "): $name, playing " "$err")" -eq 2 ] || fail "$mode: not two forfeits on standard error"
  grep -F "): $name, playing " "$err" | grep -vqF "forfeits: $reason" && fail "$mode: another reason than '$reason'"
  grep -q "(opening 0, normal as Blue): $name, playing Green, forfeits" "$err" || fail "$mode: forfeit as Green"
  grep -q "(opening 0, normal as Green): $name, playing Blue, forfeits" "$err" || fail "$mode: forfeit as Blue"
  [ "$(tail -n 1 "$out" | cut -d, -f1-3)" = "normal vs $name: 2 wins, 0 draws, 0 losses" ] || fail "$mode: last line"
  grep -qx 'games lost by forfeit: A 0, B 2' "$out" || fail "$mode: forfeit count"
  no_engine_left "$mode"
}
check_forfeits silent misbehaving_engine "did not answer kbpok within 5000 ms"
check_forfeits deaf misbehaving_engine "did not answer bestmove within 230 ms"
check_forfeits slow "misbehaving slow" "did not answer bestmove within 230 ms"
check_forfeits illegal "misbehaving illegal" "answered an illegal move: 'bestmove 0 0 0 0'"
check_forfeits garbage "misbehaving garbage" "wrote garbage: "
check_forfeits unknown "misbehaving unknown" "wrote a protocol error: 'ready when you are'"
check_forfeits long-line "misbehaving long-line" "wrote a line longer than 4096 characters"
check_forfeits flood "misbehaving flood" "wrote more than 1000 info lines before its bestmove"
check_forfeits crash "misbehaving crash" "closed its output and was killed by signal 9 (Killed)"
check_forfeits none engine "could not be started: cannot start /nonexistent/engine" /nonexistent/engine

# An engine that ignores quit and SIGTERM, with a child doing the same, plays its games and is
# killed at the end.
"$arena" --a normal --b "engine:$misbehaving --mode ignore-quit" --games 2 --size 5x5 --move-ms 30 --jobs 2 \
  >"$out" 2>"$err" || fail "ignore-quit: exited with $?"
grep -qx 'games lost by forfeit: A 0, B 0' "$out" || fail "ignore-quit: forfeits"
no_engine_left "ignore-quit"
echo "kb-arena: engines played, misbehaving engines forfeited, no engine left"
