#!/usr/bin/env bash
# in_lane.sh LANE PROGRAM [ARGUMENT...]: runs a Windows program under wine in the lane made by
# wine_lane.sh, on its display and prefix, and ends with the program's status.
set -euo pipefail
lane=$1
shift
[ -d "$lane/prefix" ] || { echo "FAIL: expected a wine lane at $lane; wine_lane.sh start makes it" >&2; exit 1; }
export WINEPREFIX=$lane/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
DISPLAY=:$(cat "$lane/display")
export DISPLAY
# Through a file: a wine process that the program starts keeps what it was given as output,
# and CTest waits for that to close.
log=$(mktemp "${TMPDIR:-/tmp}/lotto-wine.XXXXXX")
trap 'rm -f "$log"' EXIT
status=0
wine "$@" >"$log" 2>&1 </dev/null || status=$?
cat "$log"
exit "$status"
