#!/usr/bin/env bash
# The window "Ромбовидный профиль" on a 1366 x 768 screen with openbox: opened
# from the main window's menu with the keyboard, it is laid out at its own
# fixed size (nothing shrunk or cut off) and its frame lies wholly on the
# screen. Needs xvfb, openbox, x11-utils and xdotool.
#
#   bash tests/desktop/airfoil_fit_test.sh build/app/lambrika [screenshot.png]
#
# Exit status 0 when every check holds, 1 otherwise, 77 when a tool is missing.
# With a second argument (needs imagemagick) the screen is saved there.
set -u
program=$(realpath "${1:-build/app/lambrika}")
shot=${2:-}
source "$(dirname "$0")/desktop_session.sh"
require_tools Xvfb openbox xprop xwininfo xdotool xdpyinfo

start_screen 1366x768 || exit 1

on_screen() {  # the window's rectangle lies within 1366 x 768
    local x y w h; read -r x y w h <<<"$(geometry_of "$1")"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1366 ] && [ $((y + h)) -le 768 ]
}
at_fixed_size() {  # shown at the minimum = maximum size it asks for
    local hints min max x y w h
    hints=$(xprop -id "$1" WM_NORMAL_HINTS)
    min=$(sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")
    max=$(sed -n 's/.*maximum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")
    read -r x y w h <<<"$(geometry_of "$1")"
    [ -n "$min" ] && [ "$min" = "$max" ] && [ "$min" = "${w}x${h}" ]
}

QT_QPA_PLATFORM=xcb LANG=C.UTF-8 "$program" >"$work/out.txt" 2>&1 & pids+=($!)
main=$(visible_window "^Ламбрика$") || { echo "FAIL  the main window did not appear"; cat "$work/out.txt"; exit 1; }
sleep 1
xdotool windowactivate --sync "$main" 2>/dev/null; sleep 0.2
xdotool key alt; sleep 0.2
for _ in 1 2 3 4; do xdotool key Right; done  # Файл, Графически, Настройки, Теория, Профиль
xdotool key Return; sleep 0.5
airfoil=$(visible_window '^Ромбовидный профиль$') || { echo "FAIL  \"Профиль\" opened no window"; exit 1; }
sleep 0.5
check "airfoil window: shown at its own fixed size, nothing shrunk" at_fixed_size "$airfoil"
check "airfoil window: its frame lies on a 1366 x 768 screen ($(geometry_of "$(frame_of "$airfoil")"))" \
    on_screen "$(frame_of "$airfoil")"
if [ -n "$shot" ] && command -v import >/dev/null; then
    sleep 0.5
    import -window root "$shot"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed; the program printed:"; cat "$work/out.txt"
    exit 1
fi
echo "all checks passed"
