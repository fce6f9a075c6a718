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

# shellcheck source=tests/harness/x_server.sh
source "$here/tests/harness/x_server.sh"
work=$(mktemp -d)
trap 'stop_x_server "$work"; rm -rf "$work"' EXIT

# The same surroundings for every program: a private display at the density the layout tables
# assume, no scaling, a private runtime folder.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
    QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_x_server "$work" 1024x768

echo "Start-up: $rounds runs of each program, interleaved, under Xvfb" >&2
QT_QPA_PLATFORM=xcb "$build/tools/startup_race" "$rounds" "$bench/startup_ours" "$bench/startup_bare" \
    "$bench/startup_same_faces" >"$work/startup.txt"
for platform in offscreen xcb; do
    echo "Switching and clicks: $platform" >&2
    # Each benchmark takes ours and the bare window's turn about; the table takes the median over
    # the repetitions.
    QT_QPA_PLATFORM=$platform "$bench/interaction_bench" --benchmark_repetitions="$repetitions" \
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

awk -v rounds="$rounds" -v repetitions="$repetitions" -f "$here/bench/ratio_table.awk" -f "$here/bench/qt_table.awk" \
    "$work/startup.txt" "$work/counters.txt"
