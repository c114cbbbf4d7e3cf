#!/usr/bin/env bash
# The program's windows on a real window manager: starts the program on a
# virtual X display with openbox and reads back what the window manager
# applied (size hints, allowed actions, transient owners, stacking, titles,
# frame corners), then drives it with the keyboard and the mouse as a user
# would: Tab through real focus, names typed into the real file dialog. Needs xvfb, openbox, x11-utils, xdotool and imagemagick.
#
#   bash tests/desktop/desktop_test.sh build/app/lambrika
#
# Exit status 0 when every check holds, 1 otherwise, 77 when a tool is missing.
set -u
program=$(realpath "${1:-build/app/lambrika}")
source "$(dirname "$0")/desktop_session.sh"
require_tools Xvfb openbox xprop xwininfo xdotool import convert

# A screen of our own; every check below depends on it, so the test stops at
# once when it does not come up.
start_screen 1920x1200 || { openbox_log; exit 1; }

# --- helpers over the window system --------------------------------------
corner() {  # the absolute top-left corner of a window, as x,y
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x "," y}'
}
size_of() { xwininfo -id "$1" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h}'; }
allowed() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS; }
has() { grep -q -- "$2" <<<"$1"; }
lacks() { ! grep -q -- "$2" <<<"$1"; }
fixed_size() {  # minimum size equals maximum size in WM_NORMAL_HINTS
    local hints min max
    hints=$(xprop -id "$1" WM_NORMAL_HINTS)
    min=$(sed -n 's/.*minimum size: \(.*\)/\1/p' <<<"$hints")
    max=$(sed -n 's/.*maximum size: \(.*\)/\1/p' <<<"$hints")
    [ -n "$min" ] && [ "$min" = "$max" ]
}
close_only() {  # closing allowed; no minimising, maximising or resizing
    local a; a=$(allowed "$1")
    has "$a" _NET_WM_ACTION_CLOSE && lacks "$a" MINIMIZE && lacks "$a" MAXIMIZE && lacks "$a" RESIZE
}
stacked_above() {  # window $1 is above window $2 in the window manager's stacking
    local list; list=$(xprop -root _NET_CLIENT_LIST_STACKING | tr ',' '\n' | grep -o '0x[0-9a-f]*')
    local a b; a=$(printf '0x%x' "$1"); b=$(printf '0x%x' "$2")
    local ia ib; ia=$(grep -n "^$a$" <<<"$list" | cut -d: -f1); ib=$(grep -n "^$b$" <<<"$list" | cut -d: -f1)
    [ -n "$ia" ] && [ -n "$ib" ] && [ "$ia" -gt "$ib" ]
}
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
menu() {  # chooses the n-th item of the main window's menu bar with the keyboard
    xdotool windowactivate --sync "$main" 2>/dev/null; sleep 0.2
    xdotool key alt; sleep 0.2
    for _ in $(seq 2 "$1"); do xdotool key Right; done
    xdotool key Return; sleep 0.5
}
click_client() {  # clicks at client coordinates of a window
    local c; c=$(corner "$1")
    xdotool mousemove $(( ${c%,*} + $2 )) $(( ${c#*,} + $3 )) click 1; sleep 0.4
}
pixel() {  # the colour of a pixel of a window's picture file, as RRGGBB
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}
count_colour() {  # pixels of colour RRGGBB in a picture file
    convert "$1" -fill black +opaque "#$2" -fill white -opaque "#$2" -format '%[fx:w*h*mean]' info: | cut -d. -f1
}

# --- the main window -----------------------------------------------------
QT_QPA_PLATFORM=xcb LANG=C.UTF-8 "$program" >"$work/out.txt" 2>&1 & app=$!; pids+=($app)
main=$(visible_window "^Ламбрика$") || { echo "FAIL  the main window did not appear"; cat "$work/out.txt"; exit 1; }
sleep 1
check "main window: its frame's outer corner at 122, 143" [ "$(corner "$(frame_of "$main")")" = "122,143" ]
check "main window: fixed size (minimum = maximum size hint)" fixed_size "$main"
a=$(allowed "$main")
check "main window: minimise allowed, no maximise or resize" \
    bash -c "grep -q MINIMIZE <<<'$a' && ! grep -q MAXIMIZE <<<'$a' && ! grep -q RESIZE <<<'$a'"

# --- the keyboard in the main window ---------------------------------------
# Tab rings χ → υ₁ → "Применить" → χ: five Tabs from χ land on the button,
# and Space there applies the angle just typed (on υ₁ it would be refused).
timeout 20 import -window "$main" "$work/before-tab.png"
click_client "$main" 720 142; xdotool key ctrl+a; xdotool type 30
xdotool key Tab Tab Tab Tab Tab space; sleep 0.7
timeout 20 import -window "$main" "$work/after-tab.png"
check "main window: five Tabs from χ reach \"Применить\" (the ring χ, υ₁, button)" \
    bash -c "! compare -metric AE '$work/before-tab.png' '$work/after-tab.png' null: 2>/dev/null"
click_client "$main" 720 142; xdotool key ctrl+a; xdotool type 20
click_client "$main" 740 464   # "Применить": back to the default picture

# --- the settings window -------------------------------------------------
menu 3
opt=$(visible_window '^Настройки$') || { echo "FAIL  the settings window did not open"; exit 1; }
sleep 0.5
check "settings: frame corner at 292, 118" [ "$(corner "$(frame_of "$opt")")" = "292,118" ]
check "settings: transient for the main window" \
    [ "$(xprop -id "$opt" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')" = "$(printf '0x%x' "$main")" ]
check "settings: modal" has "$(xprop -id "$opt" _NET_WM_STATE)" _NET_WM_STATE_MODAL
check "settings: fixed size, close box only" bash -c "$(declare -f allowed has lacks close_only fixed_size); close_only $opt && fixed_size $opt"
check "settings: has the keyboard" active_is "$opt"

click_client "$main" 300 300  # on the diagram, behind the settings window
check "settings: stays above the main window when that is clicked" stacked_above "$opt" "$main"
check "settings: keeps the keyboard when the main window is clicked" active_is "$opt"
picture_window() {  # the shown picture window: the program's window without a title
    local id
    for id in $(xdotool search --onlyvisible --classname lambrika 2>/dev/null); do
        [ -z "$(xdotool getwindowname "$id")" ] && { echo "$id"; return 0; }
    done
    return 1
}
check "the click on the main window's diagram opened nothing" bash -c "$(declare -f picture_window); ! picture_window"
main_frame=$(frame_of "$main")
c=$(corner "$main_frame"); s=$(size_of "$main_frame")
xdotool mousemove $(( ${c%,*} + ${s%x*} - 9 )) $(( ${c#*,} + 10 )) click 1; sleep 0.7  # its close box
check "main window: its close box does nothing while the settings are open" kill -0 "$app"
check "main window: still shown" visible_window '^Ламбрика$'

xdotool key Tab Tab Tab Tab Return
check "settings: four Tabs from OK (γ, C₁, particles) come back to it, and Enter presses it" gone '^Настройки$'

# --- the picture window --------------------------------------------------
click_client "$main" 300 300
sleep 0.5
form5=$(picture_window)
check "picture window: shown on a click on the diagram" [ -n "$form5" ]
if [ -n "$form5" ]; then
    check "picture window: empty title" \
        bash -c "xprop -id $form5 _NET_WM_NAME | grep -q -e '= *\$' -e '= \"\"' -e 'not found'"
    check "picture window: frame corner at 292, 147" [ "$(corner "$(frame_of "$form5")")" = "292,147" ]
    check "picture window: fixed size, close box only" bash -c "$(declare -f allowed has lacks close_only fixed_size); close_only $form5 && fixed_size $form5"
    click_client "$form5" 200 160
    check "picture window: a click closes it" bash -c "! xdotool search --onlyvisible --classname lambrika | grep -qx $form5"
fi

# --- the flight window ---------------------------------------------------
menu 2
flight=$(visible_window '^Полёт индивидуальных частиц$') || { echo "FAIL  the flight window did not open"; exit 1; }
sleep 0.5
check "flight window: fixed size, close box only" bash -c "$(declare -f allowed has lacks close_only fixed_size); close_only $flight && fixed_size $flight"
check "flight window: active after \"Графически\"" active_is "$flight"
# Out of the way of the main window, which it covers when centred.
xdotool windowmove "$flight" 1100 200; sleep 0.5

grey=A0A0A4
xdotool mousemove $(( $(corner "$flight" | cut -d, -f1) + 400 )) $(( $(corner "$flight" | cut -d, -f2) + 150 )); sleep 0.4
timeout 20 import -window "$flight" "$work/ray.png"
check "flight window: the pointer's ray is drawn in the field" [ "$(count_colour "$work/ray.png" $grey)" -gt 50 ]
xdotool mousemove 5 1000; sleep 0.4  # straight out of the window, no move in between
timeout 20 import -window "$flight" "$work/left.png"
check "flight window: the ray is hidden once the pointer left fast" [ "$(count_colour "$work/left.png" $grey)" -eq 0 ]

# A new wedge angle applied in the main window, the picture window opened,
# then back to the flight window: a new snapshot, and only the new wedge.
click_client "$main" 720 142; xdotool key ctrl+a; xdotool type 10
click_client "$main" 740 464   # "Применить"
click_client "$main" 300 300   # the diagram: the picture window
click_client "$flight" 100 470 # back to the flight window, left of the apex
sleep 0.5
timeout 20 import -window "$flight" "$work/back.png"
old=0; new=0
for x in 300 340 380 420 460 500 540 580; do
    yOld=$(awk -v x=$x 'BEGIN {printf "%d", 250 - (x - 200) * sin(20*atan2(0,-1)/180) / cos(20*atan2(0,-1)/180) + 0.5}')
    yNew=$(awk -v x=$x 'BEGIN {printf "%d", 250 - (x - 200) * sin(10*atan2(0,-1)/180) / cos(10*atan2(0,-1)/180) + 0.5}')
    [ "$(pixel "$work/back.png" "$x" "$yOld")" = FFFFFF ] && old=$((old + 1))
    [ "$(pixel "$work/back.png" "$x" "$yNew")" = 000000 ] && new=$((new + 1))
done
check "flight window: back from the picture window, the old 20-degree wedge is gone ($old of 8 white)" [ "$old" -ge 6 ]
check "flight window: ... and the new 10-degree wedge is drawn ($new of 8 black)" [ "$new" -ge 6 ]

# --- the toolkit's texts, and the error box ---------------------------------
xdotool windowactivate --sync "$main" 2>/dev/null; sleep 0.2
xdotool key alt; sleep 0.2; xdotool key Return Down Return; sleep 0.8  # Файл › Открыть
check "\"Открыть\" shows the toolkit's dialog in Russian" visible_window '^Открыть$'
xdotool key Escape; sleep 0.5

menu 3
opt=$(visible_window '^Настройки$')
click_client "$opt" 130 107; xdotool key ctrl+a; xdotool type 0  # a = 0
click_client "$opt" 285 228                                      # OK: the Apply fails
box=$(visible_window '^Вельтраск$') && long=$(size_of "$(frame_of "$box")")
check "error box: close box only, no minimising or maximising" \
    bash -c "$(declare -f allowed has lacks close_only); close_only ${box:-0}"
check "error box: kept above the main window (transient for it) and modal" \
    bash -c "[ \"\$(xprop -id ${box:-0} WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')\" = $(printf '0x%x' "$main") ] &&
             xprop -id ${box:-0} _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL"
xdotool key Return
gone '^Вельтраск$'
xdotool windowactivate --sync "$main" 2>/dev/null; sleep 0.2
xdotool key alt; sleep 0.2; xdotool key Return Return Return; sleep 0.8  # Файл › Cохранить › файл lmb
dialog=$(visible_window '^Сохранить как$') && xdotool type "$work/no-such-folder/x" && xdotool key Return
box=$(visible_window '^Вельтраск$') && short=$(size_of "$(frame_of "$box")")
check "error box: a short message's box is as wide as a long one's (${short:-none} against ${long:-none})" \
    [ -n "${short:-}" ] && [ -n "${long:-}" ] && [ "${short%x*}" -ge "${long%x*}" ]
xdotool key Return; gone '^Вельтраск$'

# --- picture names typed into the real save dialog ---------------------------
save_picture() {  # save_picture N NAME: the N-th item of Файл › Cохранить, with NAME typed
    xdotool windowactivate --sync "$main" 2>/dev/null; sleep 0.2
    xdotool key alt; sleep 0.2; xdotool key Return Return; sleep 0.3
    for _ in $(seq 2 "$1"); do xdotool key Down; done
    xdotool key Return
    visible_window '^Сохранить как$' >/dev/null && sleep 0.3 && xdotool type "$2" && xdotool key Return
    sleep 0.8
}
save_picture 3 "$work/typed.png"
save_picture 3 "$work/plain"
save_picture 4 "$work/typed.svg"
check "файл png: \"typed.png\" is written as typed.png, not typed.png.png" \
    bash -c "[ -s '$work/typed.png' ] && [ ! -e '$work/typed.png.png' ]"
check "файл png: a name without an extension gets .png" [ -s "$work/plain.png" ]
check "файл svg: \"typed.svg\" is written as typed.svg, not typed.svg.svg" \
    bash -c "[ -s '$work/typed.svg' ] && [ ! -e '$work/typed.svg.svg' ]"

# --- the theory window, then leaving -----------------------------------------
menu 4
check "\"Теория\" opens the window \"Точное решение\"" visible_window '^Точное решение$'
menu 9  # "Выход", after "Профиль", "Задания", "Отражение" and "Конус"
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
check "\"Выход\" ends the program" bash -c "! kill -0 $app 2>/dev/null"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed; the program printed:"; cat "$work/out.txt"
    exit 1
fi
echo "all checks passed"
