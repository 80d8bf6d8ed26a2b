#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up (packages, configure, build) and starts the game.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" default
exec "$here/build/kalmex-bubbles"
