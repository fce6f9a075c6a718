#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# wine_lane.sh start LANE DPI HOST_TOOLS | stop LANE
#
# A lane is what the wine tests at one DPI share for one test run, made once by "start" (a CTest
# fixture) and ended by "stop": a private X server; a private wine prefix made quietly (no
# dialogs, no downloads, nothing written outside it) at that DPI, with the free look-alikes
# mapped for the Windows faces as HOST_TOOLS/look_alikes prints them; a persistent wineserver;
# and HOST_TOOLS/window_manager_stand_in, which answers for the missing window manager. Wine
# ties a session to the display it started on, and wine 10 fixes a session's DPI when it starts,
# hence one lane for each DPI, in a folder LANE of its own.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

lane=$2
quiet_wine()
{
    export WINEPREFIX=$lane/prefix WINEDEBUG=-all
    # No Mono or Gecko to offer downloading, no menu entries made in the user's desktop.
    export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
}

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
settings()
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

display_open() { grep -qs '^[0-9][0-9]*$' "$lane/display"; }

start()
{
    local dpi=$3 tools=$4 faces
    faces=$(look_alikes "$tools")
    stop >/dev/null 2>&1 # what an earlier run left there, rather than orphaned
    rm -rf "$lane"
    mkdir -p "$lane"
    # Everything started here outlives this script until "stop", in a session of its own and
    # with no hold on this script's output, which CTest waits to see closed.
    # 1600 x 1200: room for the main window at 192 dpi, frame and all.
    setsid Xvfb -displayfd 3 -screen 0 1600x1200x24 -dpi 96 -nolisten tcp -noreset 3>"$lane/display" \
        >"$lane/xvfb.log" 2>&1 </dev/null &
    echo $! >"$lane/xvfb.pid"
    within 10 display_open || fail "expected Xvfb to open a display within 10 s: $(cat "$lane/xvfb.log")"
    DISPLAY=:$(cat "$lane/display")
    export DISPLAY
    setsid "$tools/window_manager_stand_in" >"$lane/stand_in.log" 2>&1 </dev/null &
    echo $! >"$lane/stand_in.pid"

    quiet_wine
    mkdir "$WINEPREFIX"
    settings "$dpi" "$faces" >"$lane/settings.reg"
    echo "$dpi" >"$lane/dpi"
    {
        wineserver -p
        wine wineboot -i
        wine reg import "$(winepath -w "$lane/settings.reg")"
        # A session takes its DPI when it starts: the one that made the prefix ends here.
        wineserver -k
        wineserver -w
        wineserver -p
        # The desktop process keeps the output of the program whose start made it: made here,
        # it keeps this log rather than the output of the first test, which CTest waits to see
        # closed.
        wine rundll32 user32.dll,GetDesktopWindow
    } >"$lane/wine.log" 2>&1 </dev/null || fail "expected a wine prefix in $WINEPREFIX; wine wrote: $(cat "$lane/wine.log")"
}

stop()
{
    set +e # every step runs, whatever fails before it
    if [ -d "$lane/prefix" ]; then
        quiet_wine
        wineserver -k
    fi
    local pid
    for pid in "$lane/stand_in.pid" "$lane/xvfb.pid"; do
        [ -s "$pid" ] && kill "$(cat "$pid")" 2>/dev/null
    done
    rm -rf "$lane/prefix" "$lane/display"
    return 0
}

case ${1:-} in
start) start "$@" ;;
stop) stop ;;
*) fail "usage: wine_lane.sh start LANE DPI HOST_TOOLS | stop LANE" ;;
esac
