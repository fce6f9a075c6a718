#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# high_density.sh LOTTO RENDERING ROWS SETTING...: the real program on a denser display (SETTING as
# start_session takes it, Xft.dpi=192 or QT_SCALE_FACTOR=1.5). The main window comes up as many
# device pixels larger, and across ROWS (WxH+X+Y in device pixels of the window, where no control
# lies) it shows RENDERING, the build's picture of that scale, pixel for pixel.
source "$(dirname "$0")/xvfb_session.sh"
lotto=$1
rendering=$2
rows=$3
shift 3
start_session "$lotto" "$@"

# The same pixels as the rendering, once the window has painted them.
shows_rendering()
{
    photograph "$session_dir/screen.png"
    crop "$session_dir/screen.png" "$window" "$session_dir/window.png"
    differing=$(compare -metric AE "$session_dir/window.png[$rows]" "$rendering[$rows]" null: 2>&1) || true
    [ "$differing" = 0 ]
}
within 5 shows_rendering ||
    fail "expected the window to show $(basename "$rendering") pixel for pixel across $rows; $differing pixels differ"
