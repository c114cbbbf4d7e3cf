# The set-up the desktop tests share: a work folder removed on exit with
# every process started here, screens of our own (Xvfb with openbox) and the
# helpers over the window system they all use. Sourced by each test:
#
#   source "$(dirname "$0")/desktop_session.sh"
#   require_tools Xvfb openbox xprop xwininfo xdotool
#   start_screen 1920x1200 || exit 1
#
# Sourcing it sets $work, $failures and $pids; start_screen exports DISPLAY.

work=$(mktemp -d)
failures=0
pids=()
screens=0
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

require_tools() {  # require_tools TOOL...: skips the test (77) when one is missing
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
    done
}

check() {  # check DESCRIPTION COMMAND...: the command succeeds, at the latest after 5 s
    local what=$1; shift
    for _ in $(seq 25); do
        "$@" >/dev/null 2>&1 && { echo "ok    $what"; return; }
        sleep 0.2
    done
    echo "FAIL  $what"
    failures=$((failures + 1))
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_screen WIDTHxHEIGHT [NAME]: a display of our own with openbox on it,
# exported as DISPLAY. Xvfb picks a free number itself and writes it to the
# pipe, so two runs at once never share one (a lock file left by a killed
# run does not matter either). Every check depends on the window manager, so
# when either does not come up it says so, prefixed with NAME where given,
# and returns 1 (a busy machine may need a second start of openbox). It may
# be called again for another screen; the earlier ones keep running.
start_screen() {
    local size=$1 prefix=${2:+$2: }
    screens=$((screens + 1))
    local displayfile="$work/display-$screens"
    Xvfb -displayfd 4 -screen 0 "${size}x24" -nolisten tcp 4>"$displayfile" >/dev/null 2>&1 & pids+=($!)
    for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
    [ -s "$displayfile" ] || { echo "FAIL  ${prefix}Xvfb did not start"; return 1; }
    export DISPLAY=:$(head -n 1 "$displayfile")
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

    local attempt
    for attempt in 1 2; do
        openbox >"$work/openbox-$screens-$attempt.txt" 2>&1 & pids+=($!)
        for _ in $(seq 150); do wm_running && break; sleep 0.1; done
        wm_running && break
    done
    wm_running || { echo "FAIL  ${prefix}openbox did not start"; return 1; }
}
openbox_log() {  # what openbox printed on the latest screen
    local log
    for log in "$work/openbox-$screens"-*.txt; do [ -e "$log" ] && cat "$log"; done
    return 0
}

# --- helpers over the window system --------------------------------------
visible_window() {  # the visible window whose title matches the regex, waiting for it
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
gone() {  # true once no visible window's title matches the regex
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
