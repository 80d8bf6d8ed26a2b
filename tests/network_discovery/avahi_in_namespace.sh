#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the discovery test program against a real Avahi daemon, isolated so that nothing leaves
# the machine: a network namespace of its own (unshare -n) whose one interface is loopback,
# brought up with multicast on; a mount namespace (unshare -m) in which a tmpfs hides the
# machine's /run/avahi-daemon (the daemon's pid file and socket) and its static services; a
# private bus standing in for the system bus (DBUS_SYSTEM_BUS_ADDRESS), which starts nothing by
# itself; the daemon without dropping root or chrooting (neither works in a namespace made this
# way), allowed only loopback and announcing nothing of the machine.
# Needs root. When not root or when unshare is not permitted, it skips (exit 77) and says why;
# in CI (CI=true), which runs it as root, it fails instead of skipping.
# Usage: avahi_in_namespace.sh TEST_PROGRAM BUS_CONFIG AVAHI_CONFIG
set -euo pipefail
# The daemon unpacked by scripts/setup.sh (never installed), then the system's tools.
export PATH="$(cd "$(dirname "$0")/../.." && pwd)/build-avahi/usr/sbin:$PATH:/usr/sbin:/sbin"

if [ "${1:-}" != --inside ]; then
  skip() {
    echo "SKIPPED: $1"
    if [ "${CI:-}" = true ]; then
      echo "CI runs this test as root: it may not skip."
      exit 1
    fi
    exit 77
  }
  [ $# -eq 3 ] || { echo "usage: $0 TEST_PROGRAM BUS_CONFIG AVAHI_CONFIG"; exit 2; }
  [ "$(id -u)" -eq 0 ] || skip "needs root to make a network and mount namespace of its own (unshare -n -m)."
  for tool in unshare ip mount dbus-daemon dbus-send avahi-daemon timeout; do
    command -v "$tool" >/dev/null || skip "$tool is not at hand (scripts/setup.sh unpacks or installs it)."
  done
  unshare -n -m true 2>/dev/null || skip "unshare -n -m is not permitted here."
  # The namespaces end with the last process in them, and with them the daemon's packets, its
  # mounts and its bus; the time limit is far above the 5 to 10 s a run takes.
  exec timeout --kill-after=5 50 unshare -n -m --propagation private bash "$0" --inside "$@"
fi
shift
program="$1"
bus_config="$2"
avahi_config="$3"
start=$SECONDS

ip link set lo up
ip link set lo multicast on
# A fresh network namespace has loopback alone; make sure, before anything is announced.
others="$(ip -o link show | awk -F': ' '$2 != "lo" {print $2}')"
if [ -n "$others" ]; then
  echo "Not alone on loopback: $others"
  exit 1
fi

work="$(mktemp -d)"
mount -t tmpfs -o mode=0700 tmpfs "$work"
mkdir -p /run/avahi-daemon
mount -t tmpfs -o mode=0755 tmpfs /run/avahi-daemon
[ ! -d /etc/avahi/services ] || mount -t tmpfs -o mode=0755 tmpfs /etc/avahi/services
[ ! -f /etc/avahi/hosts ] || mount --bind /dev/null /etc/avahi/hosts

bus_pid=""
avahi_pid=""
cleanup() {
  local pid
  # The test program stops our daemon and starts another; whichever runs, its pid file is here.
  avahi-daemon --kill 2>/dev/null || true
  for pid in $avahi_pid $bus_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  umount "$work" 2>/dev/null || true
  rmdir "$work" 2>/dev/null || true
}
trap cleanup EXIT

socket="$work/system_bus_socket"
. "$(dirname "$0")/bus_lib.sh"
start_private_bus "$bus_config" "$socket"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$socket"

avahi-daemon --no-drop-root --no-chroot --no-rlimits --no-proc-title -f "$avahi_config" &
avahi_pid=$!
# Running (state 2) once it has made sure of its host name on the link, about a second.
running=no
for _ in $(seq 100); do
  if dbus-send --system --print-reply --dest=org.freedesktop.Avahi / org.freedesktop.Avahi.Server.GetState 2>/dev/null |
      grep -q 'int32 2$'; then
    running=yes
    break
  fi
  kill -0 "$avahi_pid" 2>/dev/null || { echo "avahi-daemon stopped."; exit 1; }
  sleep 0.1
done
[ "$running" = yes ] || { echo "avahi-daemon did not come up."; exit 1; }
echo "avahi-daemon running on loopback after $((SECONDS - start)) s"

status=0
KB_DISCOVERY_HOST="kalmex-test.local" KB_AVAHI_CONFIG="$avahi_config" "$program" || status=$?
echo "discovery test: exit $status after $((SECONDS - start)) s"
exit "$status"
