#!/usr/bin/env bash
# Regenerates docs/theory.png from the real program under a virtual display:
# starts it, chooses the menu item "Теория" with the mouse and takes the
# window "Точное решение" (needs xvfb, xdotool and ImageMagick's import).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target lambrika >/dev/null
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  LANG=ru_RU.UTF-8 ./build/app/lambrika & pid=$!
  sleep 4
  # The main window stands at 122, 143 (no window manager here); "Теория"
  # is the fourth item of its menu bar.
  xdotool mousemove 372 150 click 1
  sleep 3
  # The values under the pointer, over the chart of M = 2.
  xdotool mousemove 250 723
  sleep 1
  # No room beside the main window on this screen: the window opens at the
  # left edge, level with the main window, in its own size of 720 x 780.
  import -window root -crop 720x780+0+143 docs/theory.png
  kill $pid'
echo "wrote docs/theory.png"
