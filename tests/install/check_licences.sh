#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the source tree states its copyright and licence (reuse lint). reuse learns from
# git which files belong to the tree; without git it would also judge the build folders inside
# it. git reads a checkout owned by another user only when told it is safe, so the test tells it
# so for this one folder, and skips, saying why, where the source is not a git checkout.
# Usage: check_licences.sh <source folder>
set -u
source_dir="$1"
export GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0="$source_dir"
if ! git -C "$source_dir" rev-parse --show-toplevel >/dev/null 2>&1; then
  echo "SKIP: $source_dir is not a git checkout; reuse would judge the build folders in it too"
  exit 77
fi
exec reuse --root "$source_dir" lint
