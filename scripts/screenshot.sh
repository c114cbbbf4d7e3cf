#!/usr/bin/env bash
# Regenerates docs/screenshot.png from the real program under a virtual
# display (needs xvfb and ImageMagick's import).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target lambrika >/dev/null
xvfb-run -a -s "-screen 0 1100x760x24" bash -c '
  LANG=ru_RU.UTF-8 ./build/app/lambrika & pid=$!
  sleep 3
  import -window root -crop 862x531+122+143 docs/screenshot.png
  kill $pid'
echo "wrote docs/screenshot.png"
