#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs kb-arena as a user would: a short match must end its standard output with the result
# line, the games adding up; wrong command lines must exit with status 2 and say why on
# standard error, printing nothing on standard output.
set -u
arena="$1"
fail() { echo "FAIL: $*"; exit 1; }

out=$("$arena" --a hard --b normal --games 4 --size 5x5 --move-ms 25 --seed 3 --jobs 2 2>/tmp/kb-arena-$$.err) ||
  fail "a short match exited with $?: $(cat /tmp/kb-arena-$$.err)"
grep -q '^game 4/4 ' /tmp/kb-arena-$$.err || fail "no progress on standard error"
rm -f /tmp/kb-arena-$$.err
last=$(printf '%s\n' "$out" | tail -n 1)
re='^hard vs normal: ([0-9]+) wins, ([0-9]+) draws, ([0-9]+) losses, score [0-9]+\.[0-9] %, Elo -?[0-9]+ \+/- [0-9]+$'
[[ "$last" =~ $re ]] || fail "last line: '$last'"
(( BASH_REMATCH[1] + BASH_REMATCH[2] + BASH_REMATCH[3] == 4 )) || fail "the games do not add up: '$last'"

bad() {
  local err status
  err=$("$arena" "$@" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 2 ] || fail "kb-arena $* exited with $status"
  [ -n "$err" ] || fail "kb-arena $* said nothing"
  [ -z "$("$arena" "$@" 2>/dev/null)" ] || fail "kb-arena $* printed on standard output"
}
bad
bad --a hard
bad --a hard --b wizard
bad --a hard --b normal --games 3
bad --a hard --b normal --size 30x30
bad --a hard --b normal --move-ms -5
bad --a hard --b normal --jobs
echo "kb-arena: result line and refusals as expected"
