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
  libavahi-core7 libdaemon0
  fonts-dejavu-core fonts-liberation2
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The discovery tests run `ip` in a network namespace of their own.
command -v ip >/dev/null || missing+=(iproute2)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

# The service discovery daemon, for the discovery tests alone, which start it inside a network
# namespace with loopback alone. It is unpacked from its package into build-avahi/, never
# installed: so no service is registered, nothing starts it at boot or on a D-Bus request, and
# it never announces this machine or sends multicast out of it. (Its libraries are installed
# above.)
avahi="$here/build-avahi"
# The daemon of the same version as its library, unpacked again when the library changes.
version="$(dpkg-query -W -f='${Version}' libavahi-core7)"
if [ "$(cat "$avahi/version" 2>/dev/null)" != "$version" ]; then
  scratch="$(mktemp -d)"
  # Run as root, apt downloads as its own user, which must be able to write here.
  if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then chown _apt "$scratch"; fi
  (cd "$scratch" && { apt-get download -qq "avahi-daemon=$version" ||
    { $sudo apt-get update -qq && apt-get download -qq "avahi-daemon=$version"; }; })
  # Unpacked beside the old one and renamed into place whole: a download or an unpacking cut
  # short leaves no half daemon for the tests to run.
  rm -rf "$avahi.new"
  dpkg-deb -x "$scratch"/avahi-daemon_*.deb "$avahi.new"
  echo "$version" > "$avahi.new/version"
  rm -rf "$avahi" "$scratch"
  mv "$avahi.new" "$avahi"
fi

cd "$here"
cmake --preset "$preset" "$@"
cmake --build --preset "$preset" -j "$(nproc)"
