#!/usr/bin/env bash
# The program on a screen at 150 % and 200 % (Qt's scale factor) on a real X
# display with openbox: the main window comes up at the scaled size, and on
# the screenshots at 200 % the diagram and the flight window's scene are
# drawn at the screen's resolution, not blown up from their bitmaps. Needs xvfb, openbox, x11-utils,
# xdotool and imagemagick.
#
#   bash tests/desktop/high_dpi_test.sh build/app/lambrika [folder for the screenshots]
#
# Exit status 0 when every check holds, 1 otherwise, 77 when a tool is missing.
set -u
program=$(realpath "${1:-build/app/lambrika}")
source "$(dirname "$0")/desktop_session.sh"
require_tools Xvfb openbox xprop xwininfo xdotool import convert compare

shots=${2:-$work}
mkdir -p "$shots"

verdict() {  # verdict DESCRIPTION COMMAND...: the command succeeds now
    local what=$1; shift
    if "$@" >/dev/null 2>&1; then echo "ok    $what"; else echo "FAIL  $what"; failures=$((failures + 1)); fi
}

start_screen 2560x1600 || { openbox_log; exit 1; }

width_of() { xwininfo -id "$1" | awk '/Width:/ {print $NF}'; }
# Pixels of a picture file that differ from the top-left pixel of their 2 x 2
# block: none in a picture blown up pixel by pixel to twice its size.
finer_than_doubled() {
    convert "$1" -sample 50% -sample 200% "$work/doubled.png"
    compare -metric AE "$1" "$work/doubled.png" null: 2>&1 | cut -d' ' -f1
}
ink() { convert "$1" -fill black +opaque white -fill white -opaque white -negate -format '%[fx:w*h*mean]' info: | cut -d. -f1; }

for scale in 2 1.5; do
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale LANG=C.UTF-8 "$program" >"$work/out-$scale.txt" 2>&1 & app=$!
    pids+=($app)
    main=$(visible_window '^Ламбрика$') || { echo "FAIL  no main window at scale $scale"; cat "$work/out-$scale.txt"; exit 1; }
    sleep 1.5
    shot="$shots/main-window-$scale.png"
    timeout 20 import -window "$main" "$shot"
    # The client is 862 logical pixels wide.
    expected=$(awk -v s="$scale" 'BEGIN {printf "%d", 862 * s + 0.5}')
    verdict "scale $scale: the main window is $expected pixels wide" [ "$(width_of "$main")" = "$expected" ]
    if [ "$scale" = 2 ]; then
        # Logical 200 ... 600 x 60 ... 440 lies inside the diagram whatever the
        # menu bar's height, clear of the result column and the inputs; at
        # 200 % it starts on an even device pixel, so 2 x 2 blocks are the
        # logical pixels.
        convert "$shot" -crop 800x760+400+120 +repage "$work/diagram.png"
        inked=$(ink "$work/diagram.png")
        finer=$(finer_than_doubled "$work/diagram.png")
        echo "      diagram at 200 %: $inked pixels drawn, $finer of them finer than a doubled bitmap"
        verdict "scale 2: the diagram shows its drawing" [ "$inked" -gt 5000 ]
        verdict "scale 2: the diagram is not pixel-doubled" [ "$finer" -gt $((inked / 5)) ]

        # "Графически": the flight window's wedge, shock and streamlines.
        xdotool windowactivate --sync "$main" 2>/dev/null; sleep 0.2
        xdotool key alt; sleep 0.2; xdotool key Right Return; sleep 1.5
        if flight=$(visible_window '^Полёт индивидуальных частиц$'); then
            timeout 20 import -window "$flight" "$shots/flight-window-$scale.png"
            # Logical 150 ... 590 x 70 ... 450: the scene, clear of the controls.
            convert "$shots/flight-window-$scale.png" -crop 880x760+300+140 +repage "$work/scene.png"
            inked=$(ink "$work/scene.png")
            finer=$(finer_than_doubled "$work/scene.png")
            echo "      flight scene at 200 %: $inked pixels drawn, $finer of them finer than a doubled bitmap"
            verdict "scale 2: the flight window's scene is not pixel-doubled" [ "$finer" -gt $((inked / 5)) ]
        else
            verdict "scale 2: \"Графически\" opens the flight window" false
        fi
    fi
    kill "$app"; wait "$app" 2>/dev/null
done

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
