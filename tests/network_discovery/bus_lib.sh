# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the discovery tests' scripts.
# start_private_bus <config> <socket>: a dbus-daemon of our own listening on the socket, which
# starts nothing by itself; sets bus_pid, and fails the script if the bus does not come up
# within 5 s.
start_private_bus() {
  dbus-daemon --config-file="$1" --address="unix:path=$2" --nofork --nopidfile --nosyslog &
  bus_pid=$!
  for _ in $(seq 100); do
    [ -S "$2" ] && break
    kill -0 "$bus_pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -S "$2" ] || { echo "The private bus did not start."; exit 1; }
}
