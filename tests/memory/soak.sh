#!/usr/bin/env bash
# soak.sh SESSION_DRIVER [ROUND_TRIPS]: the memory the program keeps over a long session. After
# ROUND_TRIPS (by default 10,000) "Help/About" and "Main" round trips, with a draw after each,
# the resident set must stay within 1 MiB of what it was after 100, and so must the heap in use:
# the resident set alone can hide a steady growth in pages the allocator had already touched.
set -euo pipefail
driver=$1
round_trips=${2:-10000}
allowed_growth_kib=1024

export QT_QPA_PLATFORM=offscreen
report=$("$driver" "$round_trips" "$round_trips")
echo "$report"
# figure_after TRIPS FIELD: the figure (in kB) that follows FIELD on the report of TRIPS round trips.
figure_after()
{
    awk -v trips="$1" -v field="$2" \
        '$1 == "round" && $3 == trips { for (i = 4; i < NF; ++i) if ($i == field) print $(i + 1) }' <<<"$report"
}
failed=0
for figure in VmRSS heap; do
    early=$(figure_after 100 "$figure")
    late=$(figure_after "$round_trips" "$figure")
    if [ -z "$early" ] || [ -z "$late" ]; then
        echo "FAIL: the driver did not report $figure after 100 and after $round_trips round trips" >&2
        exit 1
    fi
    growth=$((late - early))
    echo "$figure after 100 round trips: $early kB; after $round_trips: $late kB; growth $growth kB"
    if [ "$growth" -gt "$allowed_growth_kib" ]; then
        echo "FAIL: $figure grew by $growth kB, more than $allowed_growth_kib kB" >&2
        failed=1
    fi
done
exit "$failed"
