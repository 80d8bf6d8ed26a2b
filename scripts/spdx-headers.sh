#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every file that git tracks and that can hold a comment the two SPDX lines (copyright
# and licence) as its first comment, in the comment syntax of its kind, after a "#!" line or an
# XML declaration. Files that already carry a licence line near the top are left alone, so the
# script can run any number of times. Files of no known kind are listed at the end: pictures,
# texts shown as they are and test data must be covered by .reuse/dep5 instead.
# Usage: scripts/spdx-headers.sh        (from anywhere inside the checkout)
set -euo pipefail
cd "$(git -C "$(dirname "${BASH_SOURCE[0]}")" rev-parse --show-toplevel)"

copyright="2026 The Kalmex Bubbles developers"
licence="GPL-3.0-or-later"
# Spelled in two parts, so that tools reading this file for its own tags do not take these.
copyright_tag="SPDX-File""CopyrightText"
licence_tag="SPDX-License""-Identifier"

# The comment syntax of a file: "open|close|blank line after", or nothing when unknown.
syntax_of() {
  local file="$1"
  case "$file" in
    *.cpp | *.cc | *.h | *.hpp) echo "//||yes"; return ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | *.desktop | *.toml | *.supp | *.yml | *.yaml \
      | .gitignore | */.gitignore) echo "#||yes"; return ;;
    *.md) echo "<!--| -->|yes"; return ;;
    *.xml | *.qrc | *.svg | *.html) echo "<!--| -->|"; return ;;
    *.[1-9]) echo '.\"||'; return ;;
  esac
  # A script without an extension, known by its "#!" line.
  if [ "$(head -c 2 "$file")" = "#!" ]; then echo "#||yes"; fi
}

# How many lines stay above the header: a "#!" line, an XML declaration or a man page's
# preprocessor line must remain first.
lines_kept_first() {
  case "$(head -n 1 "$1")" in
    '#!'* | '<?xml'* | "'\\\""*) echo 1 ;;
    *) echo 0 ;;
  esac
}

add_header() {
  local file="$1" open="$2" close="$3" blank="$4" keep temp
  keep=$(lines_kept_first "$file")
  temp=$(mktemp)
  {
    head -n "$keep" "$file"
    printf '%s %s: %s%s\n' "$open" "$copyright_tag" "$copyright" "$close"
    printf '%s %s: %s%s\n' "$open" "$licence_tag" "$licence" "$close"
    [ -n "$blank" ] && echo
    tail -n "+$((keep + 1))" "$file"
  } >"$temp"
  cat "$temp" >"$file"  # written in place, so the file keeps its mode (scripts stay executable)
  rm -f "$temp"
}

added=0
unknown=()
while IFS= read -r -d '' file; do
  [ -f "$file" ] && [ ! -L "$file" ] || continue
  case "$file" in LICENSE | LICENSES/* | .reuse/*) continue ;; esac
  head -n 12 "$file" | grep -q "$licence_tag:" && continue
  syntax=$(syntax_of "$file")
  if [ -z "$syntax" ]; then
    unknown+=("$file")
    continue
  fi
  IFS='|' read -r open close blank <<<"$syntax"
  add_header "$file" "$open" "$close" "$blank"
  added=$((added + 1))
done < <(git ls-files -z)

echo "SPDX lines added to $added file(s)."
if [ ${#unknown[@]} -gt 0 ]; then
  echo "Left without them (no comment syntax known; .reuse/dep5 must cover these):"
  printf '  %s\n' "${unknown[@]}"
fi
