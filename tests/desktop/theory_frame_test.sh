#!/usr/bin/env bash
# The theory window on real screens: on 1366 × 768, on 1920 × 1080 at
# 150 % (QT_SCALE_FACTOR=1.5) and on 1920 × 1200, each on its own Xvfb with
# openbox, the window's frame must lie wholly on the screen, open beside the
# main window where there is room and open again in the same place. Needs
# xvfb, openbox, x11-utils and xdotool; with SHOTS=folder it also keeps a
# screenshot of each screen there.
#
#   bash tests/desktop/theory_frame_test.sh build/app/lambrika
#
# Exit status 0 when every check holds, 1 otherwise, 77 when a tool is missing.
set -u
program=$(realpath "${1:-build/app/lambrika}")
source "$(dirname "$0")/desktop_session.sh"
require_tools Xvfb openbox xprop xwininfo xdotool

inside() {  # inside X Y W H SCREEN_W SCREEN_H
    [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le "$5" ] && [ $(($2 + $4)) -le "$6" ]
}
open_theory() {  # "Теория", the fourth item of the main window's menu bar
    xdotool windowactivate --sync "$main" 2>/dev/null; sleep 0.3
    xdotool key alt; sleep 0.3
    xdotool key Right Right Right Return; sleep 1
}

# run WIDTH HEIGHT SCALE EXPECT_BESIDE
run() {
    local width=$1 height=$2 scale=$3 beside=$4 name="${1}x${2} at ${3}"
    start_screen "${width}x${height}" "$name" || { failures=$((failures + 1)); return; }

    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale LANG=C.UTF-8 "$program" >"$work/out.txt" 2>&1 & local app=$!
    pids+=($app)
    main=$(visible_window '^Ламбрика$') || { echo "FAIL  $name: no main window"; failures=$((failures + 1)); return; }
    sleep 1
    open_theory
    local theory
    theory=$(visible_window '^Точное решение$') || {
        echo "FAIL  $name: the theory window did not open"; failures=$((failures + 1)); return; }
    sleep 1
    local frame; frame=$(frame_of "$theory")
    read -r x y w h <<<"$(geometry_of "$frame")"
    read -r cx cy cw ch <<<"$(geometry_of "$theory")"
    read -r mx my mw mh <<<"$(geometry_of "$(frame_of "$main")")"
    check "$name: the frame ${w}x${h}+${x}+${y} lies on the screen" inside "$x" "$y" "$w" "$h" "$width" "$height"
    # The window's own minimum in device pixels, from its size hints; its
    # offscreen test shows every control has room at that size.
    local minimum; minimum=$(xprop -id "$theory" WM_NORMAL_HINTS | sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p')
    check "$name: the client ${cw}x${ch} is at least its minimum size ($minimum)" \
        bash -c "read mw mh <<<'$minimum'; [ $cw -ge \$mw ] && [ $ch -ge \$mh ]"
    if [ "$beside" = beside ]; then
        check "$name: beside the main window (its frame ends at $((mx + mw)))" [ "$x" -ge $((mx + mw)) ]
    else
        check "$name: no room beside it, so against the screen's left edge" [ "$x" -eq 0 ]
    fi
    [ -n "${SHOTS:-}" ] && command -v import >/dev/null && import -window root "$SHOTS/theory-$width-$height-$scale.png"

    xdotool windowactivate --sync "$theory" 2>/dev/null; sleep 0.3
    xdotool key alt+F4
    check "$name: closed with alt+F4" gone '^Точное решение$'
    open_theory
    theory=$(visible_window '^Точное решение$')
    sleep 1
    local again; again=$(geometry_of "$(frame_of "$theory")")
    check "$name: opens again in the same place ($again against $x $y $w $h)" [ "$again" = "$x $y $w $h" ]
    kill "$app" 2>/dev/null
}

run 1366 768 1 left
run 1920 1080 1.5 left
run 1920 1200 1 beside

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed; the program printed:"; cat "$work/out.txt"
    exit 1
fi
echo "all checks passed"
