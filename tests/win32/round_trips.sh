#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# round_trips.sh LOTTO_EXE HOST_TOOLS [ROUND_TRIPS]: ROUND_TRIPS (by default 200) clicks on
# "Help/About" and "Main", each window awaited on the screen, with a draw after each; the
# resident set of lotto.exe over the last 20 stays within 1 MiB of what it was over the 20 after
# the first ten: loading a window again makes nothing anew that the last unload did not free.
# The lowest reading of each stretch counts, since a window's surface of about 1 MB may be made
# before the last one is freed.
source "$(dirname "$0")/lotto_exe.sh"
round_trips=${1:-200}
allowed_growth_kib=1024

resident_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$lotto_pid/status"; }

# up TITLE: the window titled TITLE is on the screen; leaves its id in $window. Looked for more
# often than expect_window does: each round trip waits for two windows.
up()
{
    local tries
    for ((tries = 0; tries < 500; ++tries)); do
        viewable_window_titled "$1" && return 0
        running "$lotto_pid" || fail "expected a window titled \"$1\"; lotto.exe ended instead"
        sleep 0.01
    done
    fail "expected a window titled \"$1\" within 5 s; seen: $(windows_seen)"
}

# lowest CURRENT NEW: the lower of the two readings, the new one if there is none yet.
lowest() { [ -n "$1" ] && [ "$1" -le "$2" ] && echo "$1" || echo "$2"; }

start_lotto
early="" late=""
for ((trip = 1; trip <= round_trips; ++trip)); do
    click "$window" HELP
    up "$help_title"
    click "$window" Help1.Back
    up "$main_title"
    click "$window" Drawall
    if [ "$trip" -gt 10 ] && [ "$trip" -le 30 ]; then
        early=$(lowest "$early" "$(resident_kib)")
    elif [ "$trip" -gt $((round_trips - 20)) ]; then
        late=$(lowest "$late" "$(resident_kib)")
    fi
done
echo "resident over round trips 11 to 30: $early KiB at the lowest; over the last 20 of $round_trips: $late KiB"
[ $((late - early)) -le "$allowed_growth_kib" ] ||
    fail "expected the resident set to grow by at most $allowed_growth_kib KiB; it grew by $((late - early)) KiB"
click "$window" End
expect_exit "a click on \"END Lotto\""
