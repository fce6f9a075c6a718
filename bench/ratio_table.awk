# Shared by bench/run.sh and bench/win32/run.sh, which add their rows: the figures startup_race
# prints, and one row of the table of ratios, judged against its target.

# startup_race, in a file whose name holds "startup": a program a line, then the median, lowest
# and highest of its wall-clock milliseconds, of its peak resident KiB and of its processor ms.
FILENAME ~ /startup/ { ms[$1] = sprintf("%.1f (%.1f-%.1f)", $2, $3, $4); msMedian[$1] = $2
                       mb[$1] = sprintf("%.1f (%.1f-%.1f)", $5 / 1024, $6 / 1024, $7 / 1024); mbMedian[$1] = $5
                       cpu[$1] = sprintf("%.1f (%.1f-%.1f)", $8, $9, $10); cpuMedian[$1] = $8; next }

# A row without a target is shown for what it tells, and judged by nothing. A missed target
# sets `missed`.
function row(what, ours, bare, oursValue, bareValue, target,   ratio) {
    ratio = oursValue / bareValue
    if (target == "") {
        printf "%-34s %24s %24s %6.2f %6s\n", what, ours, bare, ratio, "-"
        return
    }
    printf "%-34s %24s %24s %6.2f %6.2f  %s\n", what, ours, bare, ratio, target, ratio <= target ? "ok" : "MISSED"
    if (ratio > target) missed = 1
}
