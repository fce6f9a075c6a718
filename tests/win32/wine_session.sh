# shellcheck shell=bash source-path=SCRIPTDIR
# Sourced by the wine tests, each run as SCRIPT LANE LOTTO_EXE HOST_TOOLS [ITS OWN ARGUMENTS]:
# lotto.exe under wine on the lane's display and prefix (wine_lane.sh), how a test reads what a
# box holds through the clipboard, and a cleanup that always runs. lotto_windows.sh finds, clicks
# and photographs the windows; under wine the X window of a top-level window is its client area.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/lotto_windows.sh"

lane=$1
lotto_exe=$2
host_tools=$3
shift 3
export WINEPREFIX=$lane/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
DISPLAY=:$(cat "$lane/display")
export DISPLAY
dpi=$(cat "$lane/dpi")
session_dir=$(mktemp -d "${TMPDIR:-/tmp}/lotto-wine.XXXXXX")
lotto_log=$session_dir/lotto.log
clipboard=$host_tools/clipboard

end_session()
{
    local status=$?
    set +e
    trap '' PIPE
    # The lane's next test starts from a screen without lotto: the started process is the
    # program's own, and ending it takes its windows.
    if [ -n "$lotto_pid" ] && [ -z "$lotto_status" ]; then
        kill "$lotto_pid" 2>/dev/null
        wait "$lotto_pid" 2>/dev/null
    fi
    if [ "$status" -ne 0 ] && [ -s "$lotto_log" ]; then
        echo "--- lotto.exe wrote:" >&2
        cat "$lotto_log" >&2
    fi
    rm -rf "$session_dir"
}
trap end_session EXIT
trap 'exit 1' INT TERM

# at_dpi W H: the size W x H of 96 dpi at the lane's DPI, as "WxH".
at_dpi() { echo "$(($1 * dpi / 96))x$(($2 * dpi / 96))"; }

main_size=$(at_dpi 492 501)
help_size=$(at_dpi 491 474)

# start_lotto: lotto.exe started as a user starts it, with its main window up.
start_lotto()
{
    lotto_status=
    wine "$lotto_exe" >"$lotto_log" 2>&1 </dev/null &
    lotto_pid=$!
    expect_window "Lotto 2.0" "$main_size" 20
}

nothing_copied="(nothing copied)"
copied_text() { "$clipboard" get >"$session_dir/copied" 2>/dev/null && ! grep -qxF "$nothing_copied" "$session_dir/copied"; }

# copy_from_focus FILE: selects the whole text of the control with the focus (Ctrl+A) and copies
# it (Ctrl+C) into FILE, as the clipboard then holds it. Fails when nothing arrives: wine puts an
# empty selection nowhere.
copy_from_focus()
{
    # The clipboard holds a text no box holds first, once wine has read it: wine takes a moment
    # to see a clipboard another client has just taken.
    "$clipboard" hold "$nothing_copied" || fail "expected to take the clipboard; clipboard hold failed"
    xdotool key ctrl+a ctrl+c
    within 3 copied_text || return 1
    cp "$session_dir/copied" "$1"
}

# text_of WINDOW CONTROL: what the control shows, clicked into, selected and copied.
text_of()
{
    click "$1" "$2"
    copy_from_focus "$session_dir/text" || fail "expected Ctrl+A and Ctrl+C in $2 to copy its text; nothing came"
    cat "$session_dir/text"
}

# photograph_window WINDOW FILE: the client area of WINDOW as the screen shows it.
photograph_window()
{
    photograph "$session_dir/screen.png"
    crop "$session_dir/screen.png" "$1" "$2"
}

# colour_at PICTURE X Y: the colour at X, Y of 96 dpi, at the lane's DPI, as "srgb(R,G,B)".
colour_at() { convert "$1" -format "%[pixel:p{$(($2 * dpi / 96)),$(($3 * dpi / 96))}]" info:; }
