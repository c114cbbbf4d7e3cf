#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Safe to run again; uses sudo when not run as root.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6
  qt6-charts-dev libqt6opengl6-dev
  qt6-base-private-dev
  # read at start-up on a second thread (app/application_start.h)
  libfontconfig-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth
  openbox x11-utils xdotool imagemagick
  libxcb1-dev qt6-translations-l10n
  clang libclang-rt-14-dev
  # the layout and static checks of the sources (scripts/check-sources.sh)
  clang-format clang-tidy
  # the checks of the desktop entry, AppStream data, MIME type and man pages
  desktop-file-utils appstream libxml2-utils shared-mime-info groff-base man-db
  # the tests read the worksheets and answer keys back as text
  poppler-utils
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
