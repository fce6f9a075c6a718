#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# frame_close.sh LOTTO SEND_WM_DELETE main|help: closing either window through the window system,
# as a window manager's close box does, ends the program; the help window does not bring the main
# window back.
source "$(dirname "$0")/xvfb_session.sh"
send_wm_delete=$2
start_session "$1"

case $3 in
main) ;;
help)
    click "$window" HELP
    expect_window "$help_title" "$help_size"
    ;;
*) fail "expected main or help as the window to close, not \"$3\"" ;;
esac

"$send_wm_delete" "$window" || fail "expected send_wm_delete to ask window $window to close; it could not"
expect_exit "closing the $3 window through the window system"
