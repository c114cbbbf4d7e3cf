#!/usr/bin/env bash
# "Ромбовидный профиль", "Варианты", "Отражение и пересечение скачков" and
# "Конус в сверхзвуковом потоке" on
# small screens with openbox: on 1280 x 720, and on 1920 x 1080 at 150 % and
# 200 % (QT_SCALE_FACTOR), each
# opened from the menu bar with the keyboard must have its frame wholly on
# the screen, be resizable, not cover the main window's "Применить", and
# close with Escape; the main window keeps "Применить" on the screen. Needs
# xvfb, openbox, x11-utils and xdotool; with SHOTS=folder (and imagemagick)
# it keeps a screenshot of each window there.
#
#   bash tests/desktop/windows_fit_test.sh build/app/lambrika
#
# Exit status 0 when every check holds, 1 otherwise, 77 when a tool is missing.
set -u
program=$(realpath "${1:-build/app/lambrika}")
source "$(dirname "$0")/desktop_session.sh"
require_tools Xvfb openbox xprop xwininfo xdotool xdpyinfo

inside() {  # inside X Y W H SCREEN_W SCREEN_H
    [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le "$5" ] && [ $(($2 + $4)) -le "$6" ]
}
resizable() {  # the size hints let the window be made smaller than it is
    local hints min max
    hints=$(xprop -id "$1" WM_NORMAL_HINTS)
    min=$(sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")
    max=$(sed -n 's/.*maximum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")
    [ "$min" != "$max" ]
}
open_item() {  # open_item KEYS: the menu bar's item that many Right (or Left) presses from "Файл"
    xdotool windowactivate --sync "$main" 2>/dev/null; sleep 0.3
    xdotool key alt; sleep 0.3
    local key=Right count=$1
    # Left from "Файл" wraps round to "Выход", so a negative count reaches
    # the last items wherever the others stand.
    [ "$count" -lt 0 ] && key=Left count=$((-count))
    for _ in $(seq "$count"); do xdotool key "$key"; done
    xdotool key Return; sleep 1
}

# run WIDTH HEIGHT SCALE
run() {
    local width=$1 height=$2 scale=$3 name="${1}x${2} at ${3}"
    start_screen "${width}x${height}" "$name" || { failures=$((failures + 1)); return; }
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale LANG=C.UTF-8 "$program" >"$work/out.txt" 2>&1 & local app=$!
    pids+=($app)
    main=$(visible_window '^Ламбрика$') || { echo "FAIL  $name: no main window"; failures=$((failures + 1)); return; }
    sleep 1
    local mx my mw mh
    read -r mx my mw mh <<<"$(geometry_of "$main")"
    # "Применить" lies 54 logical pixels above the client's bottom and ends
    # 785 from its left.
    local applyLeft applyBottom
    applyLeft=$(awk -v x="$mx" -v s="$scale" 'BEGIN {printf "%d", x + 696 * s}')
    applyBottom=$(awk -v y="$my" -v h="$mh" -v s="$scale" 'BEGIN {printf "%d", y + h - 54 * s}')
    check "$name: the main window shows \"Применить\" (its bottom at $applyBottom)" [ "$applyBottom" -le "$height" ]

    local rights title shot
    for rights in 4 5 6 -2; do
        case $rights in
            4) title='Ромбовидный профиль'; shot=airfoil ;;
            5) title='Варианты'; shot=variants ;;
            6) title='Отражение и пересечение скачков'; shot=interaction ;;
            -2) title='Конус в сверхзвуковом потоке'; shot=cone ;;  # the last before "Выход"
        esac
        open_item "$rights"
        local window
        window=$(visible_window "^$title\$") || {
            echo "FAIL  $name: \"$title\" did not open"; failures=$((failures + 1)); continue; }
        sleep 0.5
        local x y w h
        read -r x y w h <<<"$(geometry_of "$(frame_of "$window")")"
        check "$name: $title: the frame ${w}x${h}+${x}+${y} lies on the screen" inside "$x" "$y" "$w" "$h" "$width" "$height"
        check "$name: $title: resizable" resizable "$window"
        check "$name: $title: clear of \"Применить\" (from x $applyLeft)" \
            bash -c "[ $((x + w)) -le $applyLeft ] || [ $x -ge $((mx + mw)) ]"
        [ -n "${SHOTS:-}" ] && command -v import >/dev/null && import -window root "$SHOTS/$shot-$width-$height-$scale.png"
        xdotool windowactivate --sync "$window" 2>/dev/null; sleep 0.3
        xdotool key Escape
        check "$name: $title: closed with Escape" gone "^$title\$"
    done
    kill "$app" 2>/dev/null
}

run 1280 720 1
run 1920 1080 1.5
run 1920 1080 2

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed; the program printed:"; cat "$work/out.txt"
    exit 1
fi
echo "all checks passed"
