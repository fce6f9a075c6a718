#!/usr/bin/env bash
# shellcheck shell=bash source-path=SCRIPTDIR
# The wine session that Windows programs run in, for the tests, the benchmarks and the screenshot
# scripts, in a folder SESSION of its own: a private X server (x_server.sh); a private wine prefix
# made quietly (no dialogs, no downloads, nothing written outside it), with the free look-alikes
# mapped for the Windows faces as HOST_TOOLS/look_alikes prints them; a persistent wineserver; and
# HOST_TOOLS/window_manager_stand_in, which answers for the missing window manager. Its setting is
# its DPI: wine fixes a session's DPI as the session starts, and ties a session to the display it
# started on, so that each DPI is a session of its own.
#
#   wine_session.sh start SESSION DPI HOST_TOOLS   makes it, to last until "stop" (a CTest fixture)
#   wine_session.sh stop SESSION                   ends it and removes its prefix
#   wine_session.sh run SESSION COMMAND...         runs COMMAND in it and ends with its status
#
# Sourced, the same as start_wine_session, stop_wine_session and enter_wine_session SESSION, which
# points wine and the X tools of this shell at the session. In a session, LOTTO_WINE_DPI is its DPI.

source "$(dirname "${BASH_SOURCE[0]}")/x_server.sh"

# The look-alike of each Windows face, "FACE=LOOK-ALIKE" a line, as the program has them.
look_alikes()
{
    local found
    if ! found=$("$1/look_alikes") || ! grep -q '^[^=]\+=[^=]\+$' <<<"$found"; then
        fail "expected $1/look_alikes to print the faces' look-alikes; it printed: ${found:-nothing}"
    fi
    echo "$found"
}

# The registry of the prefix: its DPI, and a face the system has for each face lotto.exe asks for.
prefix_settings()
{
    local face look_alike
    printf 'REGEDIT4\n\n'
    printf '[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=dword:%08x\n\n' "$1"
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\n'
    while IFS='=' read -r face look_alike; do
        printf '"%s"="%s"\n' "$face" "$look_alike"
    done <<<"$2"
    printf '\n[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\n"ShowCrashDialog"=dword:00000000\n'
}

# Wine quiet and in the session's prefix. No Mono or Gecko to offer downloading, no menu entries
# made in the user's desktop.
quiet_wine()
{
    export WINEPREFIX=$1/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
}

enter_wine_session()
{
    [ -d "$1/prefix" ] || fail "expected a wine session at $1; wine_session.sh start makes it"
    quiet_wine "$1"
    DISPLAY=:$(cat "$1/display")
    LOTTO_WINE_DPI=$(cat "$1/dpi")
    export DISPLAY LOTTO_WINE_DPI
}

start_wine_session()
{
    local session=$1 dpi=$2 tools=$3 faces
    faces=$(look_alikes "$tools")
    stop_wine_session "$session" >/dev/null 2>&1 # what an earlier run left there, rather than orphaned
    rm -rf "$session"
    mkdir -p "$session"
    # Everything started here outlives this script until "stop", in a session of its own and
    # with no hold on this script's output, which CTest waits to see closed. 1600 x 1200: room
    # for the main window at 192 dpi, frame and all.
    start_x_server --detached "$session" 1600x1200
    setsid "$tools/window_manager_stand_in" >"$session/stand_in.log" 2>&1 </dev/null &
    echo $! >"$session/stand_in.pid"

    quiet_wine "$session"
    mkdir "$WINEPREFIX"
    prefix_settings "$dpi" "$faces" >"$session/settings.reg"
    {
        wineserver -p
        wine wineboot -i
        wine reg import "$(winepath -w "$session/settings.reg")"
        # A session takes its DPI when it starts: the one that made the prefix ends here.
        wineserver -k
        wineserver -w
        wineserver -p
        # The desktop process keeps the output of the program whose start made it: made here,
        # it keeps this log rather than the output of the first test, which CTest waits to see
        # closed.
        wine rundll32 user32.dll,GetDesktopWindow
    } >"$session/wine.log" 2>&1 </dev/null || fail "expected a wine prefix in $WINEPREFIX; wine wrote: $(cat "$session/wine.log")"
    echo "$dpi" >"$session/dpi"
}

stop_wine_session()
{
    local session=$1
    # Every step runs, whatever fails before it.
    if [ -d "$session/prefix" ]; then
        (quiet_wine "$session" && wineserver -k) || true
    fi
    [ ! -s "$session/stand_in.pid" ] || kill "$(cat "$session/stand_in.pid")" 2>/dev/null || true
    stop_x_server "$session" || true
    rm -rf "$session/prefix" "$session/stand_in.pid" "$session/dpi"
}

# run_in_wine_session SESSION COMMAND...: COMMAND's output comes through a file, because a wine
# process that the command starts keeps what it was given as output, and CTest waits for that to
# close.
run_in_wine_session()
{
    enter_wine_session "$1"
    shift
    local log status=0
    log=$(mktemp "${TMPDIR:-/tmp}/lotto-wine.XXXXXX")
    "$@" >"$log" 2>&1 </dev/null || status=$?
    cat "$log"
    rm -f "$log"
    return "$status"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    usage="usage: wine_session.sh start SESSION DPI HOST_TOOLS | stop SESSION | run SESSION COMMAND..."
    case "${1:-} $#" in
    "start 4") start_wine_session "$2" "$3" "$4" ;;
    "stop 2") stop_wine_session "$2" ;;
    run\ [3-9] | run\ [1-9][0-9]) shift && run_in_wine_session "$@" ;;
    *) fail "$usage" ;;
    esac
fi
