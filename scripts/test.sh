#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up (packages, configure, build) and runs the whole test suite through CTest; then builds
# without the windows, Qt not even looked for, and runs what that builds; then builds and runs
# the whole suite again under the address and undefined-behaviour sanitizers, window and
# end-to-end tests included; then the tests that think on the computer's worker thread under the
# thread sanitizer; then runs each fuzz target for a bounded time. Each stage says how long it
# took (docs/TESTING.md).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
stage_start=$SECONDS
stage_done() {
  echo "stage $1: $((SECONDS - stage_start)) s"
  stage_start=$SECONDS
}

scripts/setup.sh default
ctest --preset default -j "$(nproc)"
stage_done default

# A stray use of Qt below the windows would otherwise pass unseen: Qt is installed here.
scripts/setup.sh no-gui
ctest --preset no-gui -j "$(nproc)"
stage_done no-gui

# Every sanitizer report also goes to a file in $reports, and any file there fails the run:
# that catches a report from a program a test started without looking at its exit status.
# Leaks are checked at every exit; tests/lsan.supp names the system libraries whose memory
# kept until exit is not a leak of ours. -O1 keeps the soak games quick.
reports="$here/build-sanitize/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
status=0
scripts/setup.sh sanitize || status=$?
if [ "$status" -eq 0 ]; then
  ctest --preset sanitize -j "$(nproc)" || status=$?
fi
if compgen -G "$reports/*" >/dev/null; then
  echo "Sanitizer reports:"
  cat "$reports"/*
  status=1
fi
[ "$status" -eq 0 ] || exit "$status"
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
stage_done sanitize

# The computer thinks on a worker thread, an engine is spoken to on one, a game is reviewed on
# one and the kept game is written on one: the tests that make them think, stop them, drop their
# answers on a new game, a cancel or a close, and keep games behind the window, run again under
# the thread sanitizer (kb-engine, which thinks on a thread too, with
# them); any report fails. Qt and GLib are not built for the sanitizer: their locks are futexes it
# cannot see, so what they copy and allocate through the functions it intercepts, under those
# locks, would look to it like unguarded sharing. Those calls are ignored
# (ignore_noninstrumented_modules); the program's own code stays checked, and its hand-offs
# through Qt are ordered by a lock of its own (game::PostTo).
reports="$here/build-tsan/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:log_path=$reports/tsan"
cmake --preset tsan
cmake --build --preset tsan -j "$(nproc)"
status=0
build-tsan/tests/computer/computer_tests --gtest_filter='Search.*:EasyLevel.*:Thinker*:GameReview*' || status=$?
QT_QPA_PLATFORM=offscreen build-tsan/tests/forms/forms_tests \
  --gtest_filter='ComputerStrength*:ComputerMove*:EngineGame*:*EngineFailure*:Review*:*ReviewLanguage*:GameRecord*' || status=$?
build-tsan/tests/game/game_tests --gtest_filter='KeptGame*' || status=$?
build-tsan/tests/protocol/protocol_tests --gtest_filter='EngineSession.*:EngineClient.*:KbEngine.*' || status=$?
if compgen -G "$reports/*" >/dev/null; then
  echo "Thread sanitizer reports:"
  cat "$reports"/*
  status=1
fi
[ "$status" -eq 0 ] || exit "$status"
unset TSAN_OPTIONS
stage_done tsan

# The fuzz targets, built alone with clang. Each runs from the committed seeds; what it finds
# goes to a scratch folder, and an input that breaks a check or crashes fails the run.
cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"
for pair in saved_game:saved_game score_table:score record:record message:message; do
  target="${pair%%:*}" seeds="$here/fuzz/corpus/${pair##*:}"
  scratch="$here/build-fuzz/runs/$target"
  rm -rf "$scratch"
  mkdir -p "$scratch/corpus"
  "$here/build-fuzz/fuzz/fuzz_$target" -max_total_time=30 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$scratch/" "$scratch/corpus" "$seeds" 2>"$scratch/log" ||
    { tail -n 60 "$scratch/log"; echo "fuzz_$target failed; the input is in $scratch"; exit 1; }
  grep -E "^Done|number_of_executed_units" "$scratch/log" | sed "s/^/fuzz_$target: /"
done
stage_done fuzz
