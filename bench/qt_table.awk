# bench/run.sh's table, after ratio_table.awk: the start-up figures startup_race printed, then a
# line a counter of interaction_bench's, "PLATFORM BENCHMARK COUNTER VALUE". Sets rounds and
# repetitions (awk -v) for its notes.
{ value[$1 " " $2 " " $3] = $4 }
function inProcess(what, platform, benchmark, statistic, target,   o, b) {
    o = value[platform " " benchmark " ours_" statistic]; b = value[platform " " benchmark " bare_" statistic]
    row(what, sprintf("%.1f", o), sprintf("%.1f", b), o, b, target)
}
END {
    printf "%-34s %24s %24s %6s %6s\n", "Lotto 2.0 against bare Qt windows", "ours", "bare", "ratio", "target"
    # Start-up beside each bare window: the plain one, then the one in the faces lotto shows.
    floor[1] = "startup_bare";       shownAs[1] = " (bare)";       msTarget[1] = 1.08; mbTarget[1] = 1.10; cpuTarget[1] = ""
    floor[2] = "startup_same_faces"; shownAs[2] = " (same faces)"; msTarget[2] = 1.02; mbTarget[2] = 1.05; cpuTarget[2] = 1.05
    for (f = 1; f <= 2; ++f) {
        b = floor[f]
        row("start-up ms" shownAs[f], ms["startup_ours"], ms[b], msMedian["startup_ours"], msMedian[b], msTarget[f])
        row("peak resident MiB" shownAs[f], mb["startup_ours"], mb[b], mbMedian["startup_ours"], mbMedian[b], mbTarget[f])
        row("processor ms" shownAs[f], cpu["startup_ours"], cpu[b], cpuMedian["startup_ours"], cpuMedian[b], cpuTarget[f])
    }
    # what is measured;its benchmark, each on both platforms, median and 99th percentile
    split("switch round trip us;switchingHelpAndMainBesideBareWindows|" \
          "Draw ALL click us;clickDrawAllBesideSixSetTexts", measures, "|")
    split("offscreen xcb", platform, " "); split("offscreen Xvfb", shown, " ")
    split("median_us p99_us", statistic, " "); split("median p99", statisticShown, " ")
    for (m = 1; m in measures; ++m) {
        split(measures[m], measure, ";")
        for (p = 1; p <= 2; ++p)
            for (s = 1; s <= 2; ++s)
                inProcess(measure[1] ", " shown[p] ", " statisticShown[s], platform[p], measure[2], statistic[s], 1.5)
    }
    printf "start-up: median (range) of %d runs of each; bare: the same controls in the default font;\n", rounds
    printf "same faces: the bare window in Comic Neue and Liberation Sans, named directly\n"
    printf "in process: medians over %d repetitions; bare: the same two switches between bare\n", repetitions
    printf "windows, six setText calls for the click\n"
    exit missed
}
