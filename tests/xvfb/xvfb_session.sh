# Sourced by the scripts next to it: a private Xvfb display with one lotto on it, and a cleanup
# that always runs (lotto_windows.sh finds, clicks and photographs its windows).

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/lotto_windows.sh"

session_dir=$(mktemp -d "${TMPDIR:-/tmp}/lotto-xvfb.XXXXXX")
lotto_log=$session_dir/lotto.log
xvfb_pid=

end_session()
{
    local status=$?
    set +e            # every step of the cleanup runs, whatever fails before it
    trap '' PIPE      # even when whoever reads our output has gone
    if [ -n "$lotto_pid" ] && [ -z "$lotto_status" ]; then
        kill "$lotto_pid" 2>/dev/null
        wait "$lotto_pid" 2>/dev/null
    fi
    if [ -n "$xvfb_pid" ]; then
        if [ "$status" -ne 0 ] && ! running "$xvfb_pid"; then
            echo "Xvfb had ended before the cleanup" >&2
        fi
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    if [ "$status" -ne 0 ]; then
        local log
        for log in "$lotto_log" "$session_dir/xvfb.log"; do
            if [ -s "$log" ]; then
                echo "--- $(basename "$log"):" >&2
                cat "$log" >&2
            fi
        done
    fi
    rm -rf "$session_dir"
}
trap end_session EXIT
trap 'exit 1' INT TERM

display_open() { grep -qs '^[0-9][0-9]*$' "$session_dir/display"; }

# start_session LOTTO: a fresh 24-bit display, then lotto on it with its main window up.
start_session()
{
    # -displayfd: Xvfb takes the first free display number and writes it there once it accepts
    # clients, so tests run side by side without agreeing on numbers. -noreset: by default the
    # server resets whenever its last client leaves, and a client connecting during that reset
    # is cut off; the window polls below come and go while lotto is still connecting.
    Xvfb -displayfd 3 -screen 0 800x600x24 -dpi 96 -nolisten tcp -noreset 3>"$session_dir/display" \
        >"$session_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    within 10 display_open ||
        fail "expected Xvfb to open a display within 10 s; it did not. Xvfb wrote: $(cat "$session_dir/xvfb.log")"
    DISPLAY=:$(cat "$session_dir/display")
    export DISPLAY

    # Qt picks its own platform, as on a desktop, at the density the layout tables assume.
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
        QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI
    export XDG_RUNTIME_DIR=$session_dir/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    "$1" >"$lotto_log" 2>&1 &
    lotto_pid=$!
    expect_window "Lotto 2.0" 492x501 20
}
