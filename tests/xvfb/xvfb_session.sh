# Sourced by the scripts next to it: a private X server (tests/harness/x_server.sh) with one lotto
# on it, and a cleanup that always runs (running_lotto.sh finds, clicks and photographs its
# windows).

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/running_lotto.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../harness/x_server.sh"

session_dir=$(mktemp -d "${TMPDIR:-/tmp}/lotto-xvfb.XXXXXX")
lotto_log=$session_dir/lotto.log
screen_size= # of the display, WxH, set by start_session

end_session()
{
    local status=$?
    set +e            # every step of the cleanup runs, whatever fails before it
    trap '' PIPE      # even when whoever reads our output has gone
    if [ -n "$lotto_pid" ] && [ -z "$lotto_status" ]; then
        kill "$lotto_pid" 2>/dev/null
        wait "$lotto_pid" 2>/dev/null
    fi
    if [ "$status" -ne 0 ] && [ -s "$session_dir/x_server.pid" ] && ! x_server_running "$session_dir"; then
        echo "Xvfb had ended before the cleanup" >&2
    fi
    stop_x_server "$session_dir"
    if [ "$status" -ne 0 ]; then
        local log
        for log in "$lotto_log" "$session_dir/x_server.log"; do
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
    [ -n "$screen_size" ] || screen_size=$(scaled "$scale" 800x600)
    start_x_server "$session_dir" "$screen_size"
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
    expect_window "$main_title" "$(scaled "$scale" "$main_size")" 20
}

# scaled SCALE WxH: the size in device pixels of WxH layout pixels, rounded as Qt rounds.
scaled() { awk -v scale="$1" -v size="$2" 'BEGIN { split(size, s, "x"); printf "%dx%d\n", int(s[1] * scale + 0.5), int(s[2] * scale + 0.5) }'; }
