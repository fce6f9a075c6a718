# bench/win32/run.sh's table, after bench/ratio_table.awk: the start-up figures startup_race
# printed, then interaction_bench.exe's line a measure, "MEASURE NAME VALUE NAME VALUE...". Sets
# rounds and exe (lotto.exe's size, awk -v) for its notes.
{ for (i = 2; i < NF; i += 2) value[$1 " " $i] = $(i + 1) }
function inProcess(what, measure, statistic, target,   o, b) {
    o = value[measure " ours_" statistic]; b = value[measure " bare_" statistic]
    row(what, sprintf("%.1f", o), sprintf("%.1f", b), o, b, target)
}
END {
    printf "%-34s %24s %24s %6s %6s\n", "lotto.exe against bare Win32", "ours", "bare", "ratio", "target"
    row("start-up ms, median (range)", ms["startup_ours"], ms["startup_bare"], msMedian["startup_ours"], msMedian["startup_bare"], 1.10)
    row("peak resident MiB, median (range)", mb["startup_ours"], mb["startup_bare"], mbMedian["startup_ours"], mbMedian["startup_bare"], "")
    row("start-up processor ms, med. (range)", cpu["startup_ours"], cpu["startup_bare"], cpuMedian["startup_ours"], cpuMedian["startup_bare"], "")
    inProcess("switch round trip us, median", "switching", "median_us", 1.25)
    inProcess("switch round trip us, p99", "switching", "p99_us", "")
    inProcess("Draw ALL click us, median", "click", "median_us", 1.20)
    inProcess("Draw ALL click us, p99", "click", "p99_us", "")
    printf "lotto.exe: %d bytes (%.0f KiB)\n", exe, exe / 1024
    printf "start-up: %d runs of each, whole processes under wine; in process: 200 round trips, 20000 clicks\n", rounds
    exit missed
}
