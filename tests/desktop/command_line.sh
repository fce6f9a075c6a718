#!/usr/bin/env bash
# command_line.sh LOTTO VERSION: lotto from a terminal, with no desktop to reach: --help and --version,
# no desktop at all, one that does not answer, and command lines it does not take.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
lotto=$1
version=$2

scratch=$(mktemp -d "${TMPDIR:-/tmp}/lotto-command-line.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# An X display number no server has (its socket would be there), and a Wayland socket name
# nothing listens on.
silent_display=4000
while [ -e "/tmp/.X11-unix/X$silent_display" ]; do
    silent_display=$((silent_display + 1))
done

# Each case: environment beyond a bare one | arguments | exit status | the stream it writes to,
# or "one line" of standard error and nothing else | text that must be there.
cases=(
    "|--help|0|stdout|Usage: lotto [options]"
    "|-h|0|stdout|-h, --help"
    "|--help|0|stdout|-v, --version"
    "|--help|0|stdout|-platform name[:options]"
    "|--help|0|stdout|-display display"
    "|--version|0|stdout|Lotto 2.0, version $version"
    "|-v|0|stdout|Lotto 2.0, version $version"
    "|-style fusion --version|0|stdout|Lotto 2.0, version $version"
    "||1|one line|neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set"
    "DISPLAY=:$silent_display||1|one line|no desktop answers at DISPLAY=:$silent_display;"
    "|-display :$silent_display|1|one line|no desktop answers at -display :$silent_display;"
    "|-platform xcb|1|one line|neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set"
    "XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=wayland||1|one line|neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set"
    "XDG_RUNTIME_DIR=$scratch WAYLAND_DISPLAY=silent||1|one line|no desktop answers at WAYLAND_DISPLAY=silent;"
    "|--bogus|2|one line|unknown option \"--bogus\""
    "|numbers|2|one line|unexpected argument \"numbers\""
    "|-platform|2|one line|the option \"-platform\" needs a value"
    "|--version=2|2|one line|the option \"-version\" takes no value"
)

for case in "${cases[@]}"; do
    IFS='|' read -r environment arguments expected_status stream text <<<"$case"
    read -ra extra <<<"$environment"
    read -ra args <<<"$arguments"
    status=0
    env -i PATH="$PATH" HOME="$HOME" ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} "${extra[@]}" \
        "$lotto" "${args[@]}" >"$scratch/out" 2>"$scratch/err" || status=$?
    what="lotto ${arguments:-(no arguments)}${environment:+ with $environment}"
    [ "$status" -eq "$expected_status" ] ||
        fail "expected $what to exit with $expected_status, not $status; it wrote: $(cat "$scratch/out" "$scratch/err")"
    case "$stream" in
    stdout)
        grep -qF -- "$text" "$scratch/out" || fail "expected $what to print \"$text\"; it printed: $(cat "$scratch/out")"
        [ ! -s "$scratch/err" ] || fail "expected $what to write nothing on standard error; it wrote: $(cat "$scratch/err")"
        ;;
    "one line")
        [ ! -s "$scratch/out" ] || fail "expected $what to print nothing on standard output; it printed: $(cat "$scratch/out")"
        [ "$(wc -l <"$scratch/err")" -eq 1 ] && grep -qF -- "$text" "$scratch/err" ||
            fail "expected $what to write one line with \"$text\" on standard error; it wrote: $(cat "$scratch/err")"
        ;;
    esac
done

# offscreen needs no desktop: lotto runs there until it is ended.
env -i PATH="$PATH" HOME="$HOME" XDG_RUNTIME_DIR="$scratch" "$lotto" -platform offscreen >"$scratch/out" 2>&1 &
offscreen_pid=$!
sleep 2
running "$offscreen_pid" || { wait "$offscreen_pid" || true; fail "expected lotto -platform offscreen to run; it ended: $(cat "$scratch/out")"; }
kill "$offscreen_pid"
wait "$offscreen_pid" 2>/dev/null || true
echo "${#cases[@]} command lines answered without a desktop, and -platform offscreen runs"
