#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The pictures in resources/ are exactly what the drawing program draws today: it draws every
# one of them into a scratch folder, and each must equal the committed file byte for byte.
# After a change to the drawing, redraw them (see resources/CMakeLists.txt) and commit them.
set -u
draw="$1"
resources="$2"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$draw" "$scratch" || { echo "FAIL: draw-artwork exited with $?"; exit 1; }
drawn=0
for file in "$scratch"/*; do
  name=$(basename "$file")
  cmp -s "$file" "$resources/$name" || { echo "FAIL: $name differs from what draw-artwork draws"; exit 1; }
  drawn=$((drawn + 1))
done
# Every picture embedded in the program is one that was drawn.
for name in $(sed -n 's:.*<file>\(.*\)</file>.*:\1:p' "$resources/resources.qrc"); do
  [ -f "$scratch/$name" ] || { echo "FAIL: $name is embedded but not drawn"; exit 1; }
done
echo "$drawn pictures as drawn"
