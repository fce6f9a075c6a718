#!/usr/bin/env bash
# Builds the release preset and measures Lotto 2.0 against a bare Qt window with the same
# controls, side by side in one run: start-up (whole processes under Xvfb, interleaved, beside the
# bare window in Qt's default font and beside it in the faces lotto shows), window switching
# (offscreen and under Xvfb) and the "Draw ALL" click. Prints one table with the ratios against
# the targets; exits with status 1 when a target is missed.
#
#   bench/run.sh                  builds build/release through scripts/build, then measures
#   BUILD_DIR=DIR bench/run.sh    builds and measures an already configured build folder instead
#   ROUNDS=N bench/run.sh         start-up runs of each program (default 30, at least 20)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
rounds=${ROUNDS:-30}
repetitions=5
[ "$rounds" -ge 20 ] 2>/dev/null || { echo "ROUNDS must be a number of at least 20" >&2; exit 2; }

if [ -n "${BUILD_DIR:-}" ]; then
    "$here/scripts/install-packages" release
    cmake --build "$BUILD_DIR" --target startup_ours startup_bare startup_same_faces startup_race interaction_bench >/dev/null
    build=$(cd "$BUILD_DIR" && pwd)
else
    "$here/scripts/build" release >/dev/null
    build=$here/build/release
fi
bench=$build/bench

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The same surroundings for every program: a private display at the density the layout tables
# assume, no scaling, a private runtime folder.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
    QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# -displayfd: Xvfb takes the first free display number and writes it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    grep -q '^[0-9][0-9]*$' "$work/display" && break
    sleep 0.1
done
grep -q '^[0-9][0-9]*$' "$work/display" || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
display=:$(cat "$work/display")

echo "Start-up: $rounds runs of each program, interleaved, under Xvfb" >&2
DISPLAY=$display QT_QPA_PLATFORM=xcb "$build/tools/startup_race" "$rounds" "$bench/startup_ours" "$bench/startup_bare" \
    "$bench/startup_same_faces" >"$work/startup.txt"
for platform in offscreen xcb; do
    echo "Switching and clicks: $platform" >&2
    # Each benchmark takes ours and the bare window's turn about; the table takes the median over
    # the repetitions.
    DISPLAY=$display QT_QPA_PLATFORM=$platform "$bench/interaction_bench" --benchmark_repetitions="$repetitions" \
        --benchmark_out="$work/$platform.json" --benchmark_out_format=json >/dev/null 2>"$work/$platform.log" ||
        { cat "$work/$platform.log" >&2; exit 1; }
done

# Google Benchmark's JSON gives one key a line: the name of each run, then its counters. The
# runs named NAME/..._median hold the medians over the repetitions.
counters() {
    awk -v platform="$1" '
        /"name":/ { split($0, part, "\""); name = part[4] }
        /"(ours|bare)_(median|p99)_us":/ && name ~ /_median$/ {
            benchmark = name; sub(/\/.*/, "", benchmark)
            split($0, part, "\""); value = $2; sub(/,$/, "", value)
            print platform, benchmark, part[2], value }' "$work/$1.json"
}
{ counters offscreen; counters xcb; } >"$work/counters.txt"

# The table's program from a file of the run's: a root such as scripts/test-on-debian makes may
# have no /dev/stdin.
cat >"$work/table.awk" <<'TABLE'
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
TABLE
awk -v rounds="$rounds" -v repetitions="$repetitions" -f "$here/bench/ratio_table.awk" -f "$work/table.awk" \
    "$work/startup.txt" "$work/counters.txt"
