#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# How the pictures draw-artwork draws differ from the committed ones on this processor and on
# others, emulated by qemu-x86_64 (package qemu-user): the evidence behind the tolerance of the
# drawn-artwork test (docs/TESTING.md). Needs a configured build folder; prints for every
# picture that differs how it differs as painted and in the file.
# Usage: scripts/artwork-rounding.sh [build folder] [qemu processor models...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
shift || true
models=("$@")
[ ${#models[@]} -gt 0 ] || models=(qemu64 Nehalem Haswell EPYC)
cmake --build "$build" --target draw-artwork picture_difference >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen

report() {
  echo "== $1"
  "$build/tests/artwork/picture_difference" "$scratch/$1" "$here/resources" || true
}
"$build/tools/draw-artwork" "$scratch/this-processor" 2>/dev/null
report this-processor
if command -v qemu-x86_64 >/dev/null; then
  for model in "${models[@]}"; do
    qemu-x86_64 -cpu "$model" "$build/tools/draw-artwork" "$scratch/qemu-$model" 2>/dev/null
    report "qemu-$model"
  done
else
  echo "(qemu-x86_64 is missing: apt-get install qemu-user to draw on emulated processors)"
fi
