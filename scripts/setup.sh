#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kalmex Bubbles developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages the game needs (only those missing), then configures and builds
# one of the configurations of CMakePresets.json (default: build/, the game and its tests).
# Usage: scripts/setup.sh [preset] [extra cmake args...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-default}"
shift || true

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-tools-dev qt6-l10n-tools qt6-charts-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick x11-utils openbox
  dpkg-dev desktop-file-utils lintian appstream reuse shared-mime-info libglib2.0-bin man-db procps
  clang libclang-rt-14-dev
  dbus at-spi2-core python3-pyatspi
  avahi-daemon
  fonts-dejavu-core fonts-liberation2
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The discovery tests run `ip` in a network namespace of their own.
command -v ip >/dev/null || missing+=(iproute2)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  # The service discovery daemon is installed for its program and its D-Bus interface only: the
  # tests start it themselves inside a network namespace with loopback alone. Installing it must
  # not start it on this machine's own interfaces, where it would announce the machine and send
  # multicast out of it: a policy-rc.d that refuses every start is in place while it installs,
  # and without the recommended packages (nss-mdns and the like) nothing else comes with it.
  others=()
  daemon=()
  for p in "${missing[@]}"; do
    if [ "$p" = avahi-daemon ]; then daemon+=("$p"); else others+=("$p"); fi
  done
  if [ ${#others[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${others[@]}"
  fi
  if [ ${#daemon[@]} -gt 0 ]; then
    was_running=no
    pgrep -x avahi-daemon >/dev/null && was_running=yes
    policy=/usr/sbin/policy-rc.d
    made_policy=no
    if [ ! -e "$policy" ]; then
      printf '#!/bin/sh\n# Refuses every service start while a package installs (scripts/setup.sh).\nexit 101\n' |
        $sudo tee "$policy" >/dev/null
      $sudo chmod 755 "$policy"
      made_policy=yes
    fi
    status=0
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${daemon[@]}" || status=$?
    [ "$made_policy" = no ] || $sudo rm -f "$policy"
    [ "$status" -eq 0 ] || exit "$status"
    # Should a start slip through anyway (an init system that ignores policy-rc.d), stop the
    # daemon the install started; one that ran before, the desktop's own, is left alone.
    if [ "$was_running" = no ] && pgrep -x avahi-daemon >/dev/null; then
      echo "The install started avahi-daemon; stopping it."
      $sudo avahi-daemon --kill || true
    fi
  fi
fi

cd "$here"
cmake --preset "$preset" "$@"
cmake --build --preset "$preset" -j "$(nproc)"
