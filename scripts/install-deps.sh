#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing ORVANT need, when any is
# missing: the end-to-end tests need a virtual X server, a window manager (openbox, also to
# look at the captionless, stay-on-top clocks under), xdotool, xprop, libfaketime, and the
# system's Python 3 with the accessibility bus (AT-SPI) and D-Bus, and its D-Bus and GLib
# bindings for the stand-in desktop services (notifications, logind).
# Uses sudo when not run as root.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libsndfile1-dev libasound2-dev
  libbenchmark-dev
  fonts-dejavu-core tzdata
  python3 xvfb xdotool x11-utils faketime
  openbox dbus dbus-bin at-spi2-core python3-pyatspi python3-dbus python3-gi
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
# sudo resets the environment, so the setting goes on the command it runs.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}"
