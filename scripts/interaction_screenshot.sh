#!/usr/bin/env bash
# Regenerates docs/interaction.png from the real program on a 2560 x 1440
# virtual display with openbox: sets χ = 23 and V1 = 1020 m/s (M1 = 3) in the
# main window and applies it, opens "Отражение" and takes the window
# "Отражение и пересечение скачков" with its frame, a Mach reflection with the
# pointer over the criteria chart (needs xvfb, openbox, xdotool, x11-utils and
# ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target lambrika >/dev/null
work=$(mktemp -d)
Xvfb -displayfd 4 -screen 0 2560x1440x24 -nolisten tcp 4>"$work/display" >/dev/null 2>&1 & xvfb=$!
trap 'kill $app $wm $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$work/display")
sleep 0.5
openbox >/dev/null 2>&1 & wm=$!
sleep 1.5
LANG=C.UTF-8 QT_QPA_PLATFORM=xcb ./build/app/lambrika >"$work/out.txt" 2>&1 & app=$!
main=
for _ in $(seq 100); do
    main=$(xdotool search --onlyvisible --name '^Ламбрика$' 2>/dev/null | head -n 1) || true
    [ -n "$main" ] && break
    sleep 0.1
done
[ -n "$main" ] || { echo "the main window did not appear"; cat "$work/out.txt"; exit 1; }
sleep 1
corner() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'; }
read -r x y <<<"$(corner "$main")"
xdotool mousemove $((x + 720)) $((y + 142)) click 1; xdotool key ctrl+a; xdotool type 23   # χ
xdotool mousemove $((x + 720)) $((y + 182)) click 1; xdotool key ctrl+a; xdotool type 1020 # V1
xdotool mousemove $((x + 740)) $((y + 464)) click 1; sleep 1                              # "Применить"
xdotool windowactivate --sync "$main"; xdotool key alt; sleep 0.3
for _ in 1 2 3 4 5 6; do xdotool key Right; done                                         # "Отражение"
xdotool key Return; sleep 2
window=$(xdotool search --onlyvisible --name '^Отражение и пересечение скачков$' | head -n 1)
read -r x y <<<"$(corner "$window")"
xdotool mousemove $((x + 1000)) $((y + 800)); sleep 1                              # over the chart
frame=$(xwininfo -id "$window" -tree | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
geometry=$(xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                         /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}')
import -window root -crop "$geometry" +repage docs/interaction.png
echo "wrote docs/interaction.png"
