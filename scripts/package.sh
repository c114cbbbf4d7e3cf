#!/usr/bin/env bash
# Builds the Debian package lambrika_<version>_amd64.deb with CPack, in its
# own build folder (optimised, without tests and benchmarks), shows its
# control data and contents, and prints its path last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
# dpkg-shlibdeps (dpkg-dev) works out the library dependencies; CPack asks
# `file` which installed files are programs.
missing=()
for p in dpkg-dev file; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

out=build-package
# The build type the test suite runs; CPack strips the debug information.
cmake --preset package
cmake --build "$out"
rm -f "$out"/lambrika_*.deb
(cd "$out" && cpack -G DEB)
debs=("$out"/lambrika_*_amd64.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "cpack made no package" >&2; exit 1; }

dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
if command -v lintian >/dev/null; then
  # Advice only: its pedantic tags do not stop the package.
  lintian --info "$deb" || true
fi
echo "$(pwd)/$deb"
