# shellcheck shell=bash
# Sourced by run.sh and count_steps.sh. open_lane HERE BUILD: a wine lane of the script's own at
# 96 dpi (tests/win32/wine_lane.sh, HERE being the repository) in a new temporary folder $work,
# ended and removed as the script exits, with wine pointed at it and quiet.
open_lane()
{
    local here=$1 build=$2
    work=$(mktemp -d)
    lane=$work/lane
    # shellcheck disable=SC2064 # the paths as they are now
    trap "bash '$here/tests/win32/wine_lane.sh' stop '$lane' >/dev/null 2>&1; rm -rf '$work'" EXIT
    bash "$here/tests/win32/wine_lane.sh" start "$lane" 96 "$build/tools"
    export WINEPREFIX=$lane/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
    DISPLAY=:$(cat "$lane/display")
    export DISPLAY
}
