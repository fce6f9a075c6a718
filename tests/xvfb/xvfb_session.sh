# Sourced by the scripts next to it: a private Xvfb display with one lotto on it, the means to
# find, click and photograph lotto's windows there, and a cleanup that always runs.
# No window manager runs, so every window sits at the top left corner, its size is its client
# size, and a click goes to whatever window is under the pointer.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

session_dir=$(mktemp -d "${TMPDIR:-/tmp}/lotto-xvfb.XXXXXX")
lotto_log=$session_dir/lotto.log
xvfb_pid=
lotto_pid=
lotto_status= # set once lotto has ended
window=       # set by expect_window
screen_size=  # of the display, WxH, set by start_session

# Centres of the buttons the scripts click, in pixels of their window (windows/*_layout.h).
declare -A button_centre=(
    [Drawall]="184 264" # "Draw ALL"
    [HELP]="280 264"    # "Help/About"
    [End]="88 336"      # "END Lotto"
    [Back]="80 320"     # "Main", in the help window
)

end_session()
{
    local status=$?
    set +e            # every step of the cleanup runs, whatever fails before it
    trap '' PIPE      # even when whoever reads our output has gone
    if [ -n "$lotto_pid" ] && [ -z "$lotto_status" ]; then
        kill "$lotto_pid" 2>/dev/null
        wait "$lotto_pid" 2>/dev/null
    fi
    if [ -n "$xvfb_pid" ]; then
        if [ "$status" -ne 0 ] && ! running "$xvfb_pid"; then
            echo "Xvfb had ended before the cleanup" >&2
        fi
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    if [ "$status" -ne 0 ]; then
        local log
        for log in "$lotto_log" "$session_dir/xvfb.log"; do
            if [ -s "$log" ]; then
                echo "--- $(basename "$log"):" >&2
                cat "$log" >&2
            fi
        done
    fi
    rm -rf "$session_dir"
}
trap end_session EXIT
trap 'exit 1' INT TERM

display_open() { grep -qs '^[0-9][0-9]*$' "$session_dir/display"; }

# start_session LOTTO [SETTING...]: a fresh 24-bit display, then lotto on it with its main window
# up. By default the display is of the density the layout tables assume. A SETTING makes it
# denser, as a desktop does: Xft.dpi=N sets the X resource that desktops set (and Qt reads for
# its scale), VAR=value puts a variable in lotto's environment (QT_SCALE_FACTOR=1.5); the main
# window is then as many device pixels larger, on a screen large enough for it. screen=WxH sets
# the screen's size, and each monitor=W/MMxH/MM+X+Y splits a monitor of that size in pixels and
# millimetres off it (RandR), the first holding the window.
start_session()
{
    local lotto=$1 scale=1 setting resources= environment=() monitors=()
    shift
    screen_size=
    for setting in "$@"; do
        case $setting in
        Xft.dpi=*) resources+="Xft.dpi:	${setting#*=}"$'\n'; scale=$(awk -v dpi="${setting#*=}" 'BEGIN { print dpi / 96 }') ;;
        QT_SCALE_FACTOR=*) environment+=("$setting"); scale=${setting#*=} ;;
        screen=*) screen_size=${setting#*=} ;;
        monitor=*) monitors+=("${setting#*=}") ;;
        *=*) environment+=("$setting") ;;
        *) fail "expected Xft.dpi=N, screen=WxH, monitor=GEOMETRY or VAR=value as a setting, not \"$setting\"" ;;
        esac
    done
    # -displayfd: Xvfb takes the first free display number and writes it there once it accepts
    # clients, so tests run side by side without agreeing on numbers. -noreset: by default the
    # server resets whenever its last client leaves, and a client connecting during that reset
    # is cut off; the window polls below come and go while lotto is still connecting.
    [ -n "$screen_size" ] || screen_size=$(scaled "$scale" 800x600)
    Xvfb -displayfd 3 -screen 0 "${screen_size}x24" -dpi 96 -nolisten tcp -noreset \
        3>"$session_dir/display" >"$session_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    within 10 display_open ||
        fail "expected Xvfb to open a display within 10 s; it did not. Xvfb wrote: $(cat "$session_dir/xvfb.log")"
    DISPLAY=:$(cat "$session_dir/display")
    export DISPLAY
    local i
    for i in "${!monitors[@]}"; do
        xrandr --setmonitor "monitor-$i" "${monitors[$i]}" "$([ "$i" -eq 0 ] && echo screen || echo none)" >/dev/null ||
            fail "expected xrandr to set up the monitor ${monitors[$i]}; it could not"
    done
    if [ -n "$resources" ]; then
        xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$resources" ||
            fail "expected to set the X resources $resources; xprop could not"
    fi

    # Qt picks its own platform, as on a desktop, at the density the settings give.
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
        QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI
    export XDG_RUNTIME_DIR=$session_dir/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    env "${environment[@]}" "$lotto" >"$lotto_log" 2>&1 &
    lotto_pid=$!
    expect_window "Lotto 2.0" "$(scaled "$scale" 492x501)" 20
}

# scaled SCALE WxH: the size in device pixels of WxH layout pixels, rounded as Qt rounds.
scaled() { awk -v scale="$1" -v size="$2" 'BEGIN { split(size, s, "x"); printf "%dx%d\n", int(s[1] * scale + 0.5), int(s[2] * scale + 0.5) }'; }

# The ids of the windows titled exactly $1, in the server's tree of windows.
windows_titled()
{
    xwininfo -root -tree | awk -v title="\"$1\":" \
        '$1 ~ /^0x/ { rest = substr($0, index($0, $1) + length($1) + 1); if (index(rest, title) == 1) print $1 }'
}

# What a failure message shows of the screen: every titled window with its size.
windows_seen()
{
    local seen
    seen=$(xwininfo -root -tree | sed -n 's/^ *0x[0-9a-f]* \("[^"]*"\): ([^)]*) *\([0-9x]*\).*/\1 \2/p' | paste -sd ',')
    echo "${seen:-no window}"
}

map_state() { xwininfo -id "$1" | sed -n 's/^ *Map State: //p'; }
client_size() { xwininfo -id "$1" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }'; }

viewable_window_titled()
{
    local id
    for id in $(windows_titled "$1"); do
        if [ "$(map_state "$id")" = IsViewable ]; then
            window=$id
            return 0
        fi
    done
    return 1
}

# Stops the wait for a window as soon as lotto has ended, crashed or not.
window_up_or_lotto_gone() { viewable_window_titled "$1" || lotto_ended; }

# expect_window TITLE SIZE [SECONDS]: waits for a window on screen with that title and client
# size; leaves its id in $window.
expect_window()
{
    within "${3:-5}" window_up_or_lotto_gone "$1" ||
        fail "expected a window titled \"$1\" on screen within ${3:-5} s; seen: $(windows_seen)"
    [ -z "$lotto_status" ] ||
        fail "expected a window titled \"$1\" on screen; lotto ended with status $lotto_status instead"
    local size
    size=$(client_size "$window")
    [ "$size" = "$2" ] || fail "expected the window \"$1\" to be $2, it is $size"
}

no_window_titled() { [ -z "$(windows_titled "$1")" ]; }

# The window must be destroyed, not only taken off the screen.
expect_no_window()
{
    within 5 no_window_titled "$1" && return
    local id listed=()
    for id in $(windows_titled "$1"); do
        listed+=("$id ($(map_state "$id"))")
    done
    fail "expected no window titled \"$1\" any more; still there: ${listed[*]}"
}

# click WINDOW BUTTON: a real mouse click at the centre of the button, one of button_centre.
click()
{
    local x y
    read -r x y <<<"${button_centre[$2]}"
    xdotool mousemove --sync --window "$1" "$x" "$y" click 1
}

# Parks the pointer off every window, so that no button shows it is hovered.
park_pointer() { xdotool mousemove --sync $((${screen_size%x*} - 1)) $((${screen_size#*x} - 1)); }

lotto_ended()
{
    running "$lotto_pid" && return 1
    lotto_status=0
    wait "$lotto_pid" || lotto_status=$?
}

# expect_exit WHAT: lotto ends with status 0 within 10 s of WHAT.
expect_exit()
{
    within 10 lotto_ended ||
        fail "expected lotto to end within 10 s after $1; it still runs, showing: $(windows_seen)"
    [ "$lotto_status" -eq 0 ] || fail "expected lotto to end with status 0 after $1; it ended with status $lotto_status"
}

# photograph FILE: the whole screen.
photograph() { import -window root "$1"; }

# crop SHOT WINDOW FILE: the client area of WINDOW, cut out of a photograph of the screen.
crop()
{
    local x y
    x=$(xwininfo -id "$2" | sed -n 's/^ *Absolute upper-left X: *//p')
    y=$(xwininfo -id "$2" | sed -n 's/^ *Absolute upper-left Y: *//p')
    convert "$1" -crop "$(client_size "$2")+$x+$y" +repage "$3"
}
