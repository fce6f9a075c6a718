#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# move_between_screens.sh LOTTO RENDERINGS: the real program on two monitors side by side, of 96
# and 192 dpi (Qt takes each one's density from its size in millimetres). Dragged onto the
# denser one and back, the main window paints again at each one's scale: its top rows, where no
# control lies, show the rendering of that scale from RENDERINGS (the build's folder of them)
# pixel for pixel. On X11 Qt keeps a moved window's size in device pixels, not in layout pixels.
source "$(dirname "$0")/xvfb_session.sh"
renderings=$2
start_session "$1" screen=2880x2000 monitor=960/254x2000/529+0+0 monitor=1920/254x2000/265+960+0 \
    QT_USE_PHYSICAL_DPI=1

# shows_top_rows PERCENT: rows 0 to 23 of the layout, as wide as the window, at PERCENT.
shows_top_rows()
{
    local width height rows
    IFS=x read -r width height <<<"$(client_size "$window")"
    rows=${width}x$((24 * $1 / 100))+0+0
    photograph "$session_dir/screen.png"
    crop "$session_dir/screen.png" "$window" "$session_dir/window.png"
    differing=$(compare -metric AE "$session_dir/window.png[$rows]" "$renderings/background-$1.png[$rows]" null: 2>&1) ||
        true
    [ "$differing" = 0 ]
}

for step in "100 10" "200 1000" "100 10"; do
    read -r percent x <<<"$step"
    xdotool windowmove "$window" "$x" 20
    within 5 shows_top_rows "$percent" ||
        fail "expected the window at x $x to show background-$percent.png in its top rows; $differing pixels differ"
done
