#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command with a private D-Bus bus of our own (no Avahi daemon on it) named in
# KB_DISCOVERY_PRIVATE_BUS: the discovery tests then meet a bus on which the daemon is missing.
# No root needed; nothing leaves the machine.
# Usage: private_bus.sh BUS_CONFIG COMMAND [ARGS...]
set -euo pipefail
config="$1"
shift
work="$(mktemp -d)"
bus_pid=""
cleanup() {
  [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null || true
  [ -z "$bus_pid" ] || wait "$bus_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
socket="$work/bus"
. "$(dirname "$0")/bus_lib.sh"
start_private_bus "$config" "$socket"
KB_DISCOVERY_PRIVATE_BUS="unix:path=$socket" "$@"
