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
for tool in Xvfb openbox xprop xwininfo xdotool; do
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

visible_window() {  # the visible window whose title matches the regex, waiting for it
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
gone() {
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}
frame_of() { xwininfo -id "$1" -tree | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p'; }
geometry_of() {  # x y width height of a window, absolute
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                              /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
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
    local displayfile="$work/display-$width-$scale"
    Xvfb -displayfd 4 -screen 0 "${width}x${height}x24" -nolisten tcp 4>"$displayfile" >/dev/null 2>&1 & pids+=($!)
    for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
    [ -s "$displayfile" ] || { echo "FAIL  $name: Xvfb did not start"; failures=$((failures + 1)); return; }
    export DISPLAY=:$(head -n 1 "$displayfile")
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    for _ in 1 2; do
        openbox >/dev/null 2>&1 & pids+=($!)
        for _ in $(seq 150); do wm_running && break; sleep 0.1; done
        wm_running && break
    done
    wm_running || { echo "FAIL  $name: openbox did not start"; failures=$((failures + 1)); return; }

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
