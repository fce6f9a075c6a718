#!/usr/bin/env bash
# Builds the windows preset and measures lotto.exe against a bare Win32 window with the same
# controls, side by side in one run, both under wine in a wine session of its own at 96 dpi
# (tests/harness/wine_session.sh): start-up to the first frame as whole processes, interleaved,
# with their peak memory; lotto.exe's size; a "Help/About" then "Main" round trip and a "Draw
# ALL" click in process. Prints one table with the ratios; exits with status 1 when
# one misses its target: start-up 1.10, the round trip's median 1.25, the click's 1.20.
#
#   bench/win32/run.sh                  builds build/windows through scripts/build, then measures
#   BUILD_DIR=DIR bench/win32/run.sh    an already configured Windows build folder instead
#   ROUNDS=N bench/win32/run.sh         start-up runs of each program (default 30, at least 20)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
rounds=${ROUNDS:-30}
[ "$rounds" -ge 20 ] 2>/dev/null || { echo "ROUNDS must be a number of at least 20" >&2; exit 2; }

if [ -n "${BUILD_DIR:-}" ]; then
    "$here/scripts/install-packages" windows
    cmake --build "$BUILD_DIR" >/dev/null
    build=$(cd "$BUILD_DIR" && pwd)
else
    "$here/scripts/build" windows >/dev/null
    build=$here/build/windows
fi
bench=$build/bench/win32

echo "Making a wine session for the measures" >&2
# shellcheck source=tests/harness/wine_session.sh
source "$here/tests/harness/wine_session.sh"
work=$(mktemp -d)
trap 'stop_wine_session "$work/session"; rm -rf "$work"' EXIT
start_wine_session "$work/session" 96 "$build/tools"
enter_wine_session "$work/session"

# startup_race starts programs, not commands: each program is wine with one of the two, which
# prints its peak memory for the descriptor startup_race reads it on.
for side in ours bare; do
    printf '#!/bin/sh\npeak=$(wine %q) || exit\necho "$peak" >"/proc/self/fd/$STARTUP_RACE_PEAK_FD"\n' \
        "$bench/startup_$side.exe" >"$work/startup_$side"
    chmod +x "$work/startup_$side"
done
echo "Start-up: $rounds runs of each program, interleaved, under wine" >&2
"$build/tools/startup_race" "$rounds" "$work/startup_ours" "$work/startup_bare" >"$work/startup.txt" 2>"$work/race.log" ||
    { cat "$work/race.log" >&2; exit 1; }
echo "Switching and clicks, in process" >&2
wine "$bench/interaction_bench.exe" >"$work/in_process.txt" 2>"$work/in_process.log" </dev/null ||
    { cat "$work/in_process.txt" "$work/in_process.log" >&2; exit 1; }
exe_size=$(stat -c %s "$build/frontends/win32/lotto.exe")

awk -v rounds="$rounds" -v exe="$exe_size" -f "$here/bench/ratio_table.awk" -f "$here/bench/win32/table.awk" \
    "$work/startup.txt" "$work/in_process.txt"
