#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR/../../tests/xvfb
# docs/screenshots/linux.sh [LOTTO]: makes the README's pictures of the Linux program again,
# docs/main-window.png (after a "Draw ALL", so that numbers show) and docs/help-window.png, each
# the window's client area, on a virtual X server as the tests use it. LOTTO defaults to the debug
# build, build/default/frontends/qt/lotto.
root=$(cd "$(dirname "$0")/../.." && pwd)
docs=$root/docs
source "$root/tests/xvfb/xvfb_session.sh"
start_session "${1:-$root/build/default/frontends/qt/lotto}"

# shoot WINDOW FILE: once the pointer is off every window and the window has settled.
shoot()
{
    park_pointer
    photograph_window "$1" "$2"
    echo "wrote $2"
}

click "$window" Drawall
shoot "$window" "$docs/main-window.png"
click "$window" HELP
expect_window "$help_title" "$help_size"
shoot "$window" "$docs/help-window.png"
