#!/usr/bin/env bash
# wayland.sh LOTTO APP_ID: lotto on a Wayland compositor, weston's headless backend. Nothing there
# shows windows to a test, so the client's own protocol log (WAYLAND_DEBUG) is what is seen:
# the title and app id it gives its toplevel (the app id names its desktop entry), the window
# geometry it sets and the buffer it attaches.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/expected_windows.sh"
lotto=$1
app_id=$2
client_width=${main_size%x*}
client_height=${main_size#*x}

session_dir=$(mktemp -d "${TMPDIR:-/tmp}/lotto-wayland.XXXXXX")
weston_pid=
lotto_pid=
fail()
{
    echo "FAIL: $*" >&2
    for log in "$session_dir"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log") (end):" >&2; tail -n 40 "$log" >&2; }
    done
    exit 1
}
cleanup()
{
    local pid
    for pid in $lotto_pid $weston_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$session_dir"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

command -v weston >/dev/null || fail "weston is not installed (debian-packages.txt lists it)"
unset DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI
export XDG_RUNTIME_DIR=$session_dir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=lotto-wayland-$$
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 \
    --width=1024 --height=768 >"$session_dir/weston.log" 2>&1 &
weston_pid=$!
within 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "expected weston to open its socket within 10 s"

# libwayland writes object ids as wl_surface@13 in its log, newer releases (Debian 13's) as wl_surface#13.
id='[@#][0-9]*'
attached() { grep -q "wl_surface$id\\.attach(wl_buffer" "$1"; }

# run_lotto LOG [ENVIRONMENT...]: lotto on the compositor until its window has a buffer on screen.
run_lotto()
{
    local log=$session_dir/$1
    shift
    env QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$@" "$lotto" >/dev/null 2>"$log" &
    lotto_pid=$!
    within 20 attached "$log" || fail "expected lotto to put a window on the compositor within 20 s"
    grep "xdg_toplevel$id\\.set_title(" "$log" | grep -qF "set_title(\"$main_title\")" ||
        fail "expected an xdg toplevel titled \"$main_title\" in $1"
    grep -q "xdg_toplevel$id\\.set_app_id(\"$app_id\")" "$log" ||
        fail "expected the xdg toplevel's app id to be \"$app_id\", the name of the desktop entry, in $1"
    kill "$lotto_pid"
    wait "$lotto_pid" 2>/dev/null || true
    lotto_pid=
}

# The geometry a client sets is its window without the shadows; with Qt's own decorations off
# (weston draws none), that is the client area.
run_lotto bare.log QT_WAYLAND_DISABLE_WINDOWDECORATION=1
geometry=$(sed -n "s/.*xdg_surface$id\\.set_window_geometry(0, 0, \\([0-9]*\\), \\([0-9]*\\)).*/\\1x\\2/p" \
    "$session_dir/bare.log" | tail -n 1)
[ "$geometry" = "${client_width}x$client_height" ] ||
    fail "expected the window geometry ${client_width}x$client_height on Wayland; lotto set \"$geometry\""
buffer=$(sed -n "s/.*wl_shm_pool$id\\.create_buffer(new id wl_buffer$id, [0-9]*, \\([0-9]*\\), \\([0-9]*\\),.*/\\1x\\2/p" \
    "$session_dir/bare.log" | tail -n 1)
[ "$buffer" = "${client_width}x$client_height" ] ||
    fail "expected a ${client_width}x$client_height buffer on Wayland; lotto drew into \"$buffer\""

# As on a desktop: Qt draws a title bar and frame round the same client area.
run_lotto decorated.log
framed=$(sed -n 's/.*set_window_geometry(0, 0, \([0-9]*\), \([0-9]*\)).*/\1 \2/p' "$session_dir/decorated.log" | tail -n 1)
read -r width height <<<"$framed"
((width > client_width && height > client_height)) ||
    fail "expected the decorated window to be larger than ${client_width}x$client_height; it is \"$framed\""
echo "on Wayland: \"$main_title\", client ${client_width}x$client_height, decorated ${width}x$height"
