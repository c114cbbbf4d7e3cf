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
for tool in Xvfb openbox xprop xwininfo xdotool xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
failures=0
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

check() {  # check DESCRIPTION COMMAND...: the command succeeds, at the latest after 5 s
    local what=$1; shift
    for _ in $(seq 25); do
        "$@" >/dev/null 2>&1 && { echo "ok    $what"; return; }
        sleep 0.2
    done
    echo "FAIL  $what"
    failures=$((failures + 1))
}

Xvfb -displayfd 4 -screen 0 1366x768x24 -nolisten tcp 4>"$work/display" >/dev/null 2>&1 & pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL  Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for attempt in 1 2; do
    openbox >"$work/openbox-$attempt.txt" 2>&1 & pids+=($!)
    for _ in $(seq 150); do wm_running && break; sleep 0.1; done
    wm_running && break
done
wm_running || { echo "FAIL  openbox did not start"; exit 1; }

visible_window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
frame_of() { xwininfo -id "$1" -tree | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p'; }
geometry() {  # x y width height of a window, absolute
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                             /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
on_screen() {  # the window's rectangle lies within 1366 x 768
    local x y w h; read -r x y w h <<<"$(geometry "$1")"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1366 ] && [ $((y + h)) -le 768 ]
}
at_fixed_size() {  # shown at the minimum = maximum size it asks for
    local hints min max x y w h
    hints=$(xprop -id "$1" WM_NORMAL_HINTS)
    min=$(sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")
    max=$(sed -n 's/.*maximum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")
    read -r x y w h <<<"$(geometry "$1")"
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
check "airfoil window: its frame lies on a 1366 x 768 screen ($(geometry "$(frame_of "$airfoil")"))" \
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
