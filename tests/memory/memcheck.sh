#!/usr/bin/env bash
# memcheck.sh SESSION_DRIVER [ROUND_TRIPS [DRAWS]]: a session of the real program under valgrind
# memcheck, by default 1,000 "Help/About" and "Main" round trips and 10,000 draws. Fails on any
# memory error and on any block definitely lost. (The driver's heap figure reads 0 there: valgrind
# replaces the allocator it asks.)
set -euo pipefail
driver=$1
round_trips=${2:-1000}
draws=${3:-10000}

log=$(mktemp "${TMPDIR:-/tmp}/lotto-memcheck.XXXXXX")
trap 'rm -f "$log"' EXIT
export QT_QPA_PLATFORM=offscreen
status=0
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
    --error-exitcode=1 --num-callers=40 --log-file="$log" \
    "$driver" "$round_trips" "$draws" || status=$?
if [ "$status" -ne 0 ]; then
    cat "$log" >&2
    echo "FAIL: the session under memcheck ended with status $status" >&2
    exit 1
fi
sed -n -e 's/^==[0-9]*== *//' -e '/definitely lost:/p' -e '/indirectly lost:/p' -e '/possibly lost:/p' \
    -e '/still reachable:/p' -e '/ERROR SUMMARY:/p' "$log"
