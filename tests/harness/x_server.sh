#!/usr/bin/env bash
# shellcheck shell=bash source-path=SCRIPTDIR
# A private X server (Xvfb), for everything that shows windows to drive them: the tests, the
# benchmarks and the screenshot scripts. Its screen is 24 bits deep at 96 dpi, the density the
# layout tables assume; a denser one is the X resource or the scale that desktops set, on top.
#
# Sourced: start_x_server [--detached] FOLDER WxH starts one with a screen of WxH, keeps its
# process id and log in FOLDER, and exports DISPLAY once it accepts clients; --detached, it
# outlives the script that starts it, in a session of its own with no hold on its output, until
# stop_x_server FOLDER ends it. x_server_running FOLDER tells whether it still runs.
# Run: x_server.sh FOLDER WxH prints the display's name (":N") once it accepts clients and ends
# the server when its standard input closes, for a program in another language (webkit.py).

source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

start_x_server()
{
    local detached=
    if [ "$1" = --detached ]; then
        detached=setsid
        shift
    fi
    local folder=$1 size=$2
    # -displayfd: Xvfb takes the first free display number and writes it there once it accepts
    # clients, so that servers run side by side without agreeing on numbers. -noreset: by default
    # the server resets whenever its last client leaves, and a client connecting during that
    # reset is cut off, as the clients of a test come and go.
    $detached Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp -noreset \
        3>"$folder/display" >"$folder/x_server.log" 2>&1 </dev/null &
    echo $! >"$folder/x_server.pid"
    within 10 grep -qs '^[0-9][0-9]*$' "$folder/display" ||
        fail "expected Xvfb to open a display within 10 s; it did not. Xvfb wrote: $(cat "$folder/x_server.log")"
    DISPLAY=:$(cat "$folder/display")
    export DISPLAY
}

x_server_running() { [ -s "$1/x_server.pid" ] && running "$(cat "$1/x_server.pid")"; }
not_running() { ! running "$1"; }

stop_x_server()
{
    [ -s "$1/x_server.pid" ] || return 0
    local pid
    pid=$(cat "$1/x_server.pid")
    kill "$pid" 2>/dev/null || true
    # A child of this shell is collected here, a detached server by whoever adopted it.
    wait "$pid" 2>/dev/null || true
    within 5 not_running "$pid" || echo "Xvfb ($pid) did not end within 5 s" >&2
    rm -f "$1/x_server.pid" "$1/display"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    [ $# -eq 2 ] || fail "usage: x_server.sh FOLDER WxH"
    trap 'stop_x_server "$1"' EXIT
    trap 'exit 1' INT TERM
    start_x_server "$1" "$2"
    echo "$DISPLAY"
    read -r _ || true
fi
