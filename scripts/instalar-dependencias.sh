#!/usr/bin/env bash
# Installs the Debian packages the build needs that are not installed yet.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libpugixml-dev libcpp-httplib-dev
  libssl-dev libarchive-dev
  libical-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-comic-neue
  # The documents name Liberation Sans (Arial's widths); the URW faces are what many machines
  # have besides (Ghostscript, CUPS), and the layout tests run with them present.
  fonts-liberation2 fonts-urw-base35
  poppler-utils
  # The walkthrough test on a real X server with a light window manager.
  xvfb xauth openbox
)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi

echo "Instalando pacotes: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
