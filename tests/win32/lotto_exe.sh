# shellcheck shell=bash source-path=SCRIPTDIR
# Sourced by the wine tests, each run in a wine session (tests/harness/wine_session.sh run) as
# SCRIPT LOTTO_EXE HOST_TOOLS [ITS OWN ARGUMENTS]: lotto.exe under wine on the session's display
# and prefix, how a test reads what a box holds through the clipboard, and a cleanup that always
# runs. running_lotto.sh finds, clicks and photographs the windows; under wine the X window of a
# top-level window is its client area.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/running_lotto.sh"

[ -n "${LOTTO_WINE_DPI:-}" ] || fail "expected to run in a wine session: tests/harness/wine_session.sh run SESSION $0 ..."
lotto_exe=$1
host_tools=$2
shift 2
dpi=$LOTTO_WINE_DPI
session_dir=$(mktemp -d "${TMPDIR:-/tmp}/lotto-wine.XXXXXX")
lotto_log=$session_dir/lotto.log
clipboard=$host_tools/clipboard

end_session()
{
    local status=$?
    set +e
    trap '' PIPE
    # The session's next test starts from a screen without lotto: the started process is the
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

# at_dpi WxH: the size WxH of 96 dpi at the session's DPI, rounded as lotto.exe rounds its twips
# (a half pixel up).
at_dpi() { echo "$(((${1%x*} * 15 * dpi + 720) / 1440))x$(((${1#*x} * 15 * dpi + 720) / 1440))"; }

# The windows' sizes at the session's DPI, for the scripts that source this.
main_size=$(at_dpi "$main_size") help_size=$(at_dpi "$help_size")

# start_lotto: lotto.exe started as a user starts it, with its main window up.
start_lotto()
{
    lotto_status=
    wine "$lotto_exe" >"$lotto_log" 2>&1 </dev/null &
    lotto_pid=$!
    expect_window "$main_title" "$main_size" 20
}

# copy_from_focus FILE: selects the whole text of the control with the focus (Ctrl+A) and copies
# it (Ctrl+C) into FILE, as the clipboard then holds it. Fails when nothing is copied, as from an
# empty box. Wine 10 now and then hands over an empty clipboard: the copy is tried again then.
copy_from_focus()
{
    local _
    for _ in 1 2; do
        "$clipboard" xdotool key ctrl+a ctrl+c >"$1" 2>"$session_dir/clipboard.log" && [ -s "$1" ] && return 0
    done
    return 1
}

# text_of WINDOW CONTROL: what the control shows, clicked into, selected and copied.
text_of()
{
    click "$1" "$2"
    copy_from_focus "$session_dir/text" || fail "expected Ctrl+A and Ctrl+C in $2 to copy its text; nothing came"
    cat "$session_dir/text"
}

# pixel_at PICTURE X Y: the colour of device pixel X, Y as "srgb(R,G,B)". The picture is read
# once into raw pixels beside it, which every later look reads from.
pixel_at()
{
    [ -s "$1.rgb" ] || convert "$1" -depth 8 "rgb:$1.rgb"
    [ -s "$1.width" ] || identify -format %w "$1" >"$1.width"
    local r g b
    read -r r g b < <(od -An -tu1 -j $((($3 * $(cat "$1.width") + $2) * 3)) -N3 "$1.rgb")
    echo "srgb($r,$g,$b)"
}

# colour_at PICTURE X Y: the colour at X, Y of 96 dpi, at the session's DPI.
colour_at() { pixel_at "$1" $(($2 * dpi / 96)) $(($3 * dpi / 96)); }
