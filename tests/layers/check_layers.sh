#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that the program's layers depend on each other one way only: every file of a layer
# includes headers of its own folder and of the layers it is allowed to use, nothing else of
# ours; Qt is used only by network play and the game in progress (Qt Core and the modules
# without graphics: Network, D-Bus), the windows and the tools (the artwork's, Qt Gui); nothing
# below the windows includes a Qt Widgets header; and inside forms/, the board's view (board/)
# and its accessibility (accessibility/) use neither the windows nor the program's shell
# (shell/), which sit above them.
# Usage: check_layers.sh SOURCE_DIR QT_WIDGETS_INCLUDE_DIR
# Prints each offending line and exits 1 if there is any.
set -euo pipefail
root="$1"
widgets_dir="$2"

# Each layer and the folders of ours it may include, lowest first.
declare -A allowed=(
  [platform]="platform"
  [rules]="rules"
  [record]="record rules"
  [computer]="computer rules platform"
  [engine]="engine rules platform"
  [protocol]="protocol rules platform"
  [engine_program]="engine_program protocol computer rules platform"
  [arena]="arena record protocol computer rules platform"
  [tools]="tools arena record protocol computer rules platform"
  [network]="network record rules platform"
  [game]="game network record engine computer protocol rules platform"
  [forms]="forms game network record engine computer protocol rules platform resources"
)
# The layers that may include Qt at all; below them, no Qt header.
declare -A qt=([network]=core [game]=core [forms]=widgets [tools]=gui)

# The names of the Qt Widgets headers (QWidget, QMainWindow, qaction.h, ...).
declare -A widget_headers=()
for header in "$widgets_dir"/*; do widget_headers["$(basename "$header")"]=1; done
[ ${#widget_headers[@]} -gt 20 ] || { echo "no Qt Widgets headers found in $widgets_dir"; exit 2; }

failed=0
report() {
  echo "$1: $2"
  failed=1
}
for layer in "${!allowed[@]}"; do
  [ -d "$root/$layer" ] || continue
  while IFS= read -r -d '' file; do
    rel="${file#"$root"/}"
    while IFS= read -r line; do
      if [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^/\"]+)/ ]]; then
        folder="${BASH_REMATCH[1]}"
        [[ " ${allowed[$layer]} " == *" $folder "* ]] || report "$rel" "includes a header of $folder/: $line"
      elif [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[^\>]*)\> ]]; then
        header="${BASH_REMATCH[1]}"
        header="${header#QtWidgets/}"
        if [ -z "${qt[$layer]:-}" ]; then
          report "$rel" "includes a Qt header below the game: $line"
        elif [ "${qt[$layer]}" != widgets ] && { [ -n "${widget_headers[$header]:-}" ] || [[ "$line" == *QtWidgets* ]]; }; then
          report "$rel" "includes a Qt Widgets header below the windows: $line"
        fi
      fi
    done <"$file"
  done < <(find "$root/$layer" \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
done

# Inside the windows' layer: the folders below the windows and the shell, and which of forms/
# each may include.
declare -A forms_allowed=(
  [forms/board]="board accessibility"
  [forms/accessibility]="board accessibility"
)
for sub in "${!forms_allowed[@]}"; do
  [ -d "$root/$sub" ] || continue
  while IFS= read -r -d '' file; do
    rel="${file#"$root"/}"
    while IFS= read -r line; do
      if [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"forms/([^\"]+)\" ]]; then
        inner="${BASH_REMATCH[1]}"
        folder="${inner%%/*}"
        [ "$folder" != "$inner" ] && [[ " ${forms_allowed[$sub]} " == *" $folder "* ]] ||
          report "$rel" "includes a header of forms/ above $sub/: $line"
      fi
    done <"$file"
  done < <(find "$root/$sub" \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
done
exit "$failed"
