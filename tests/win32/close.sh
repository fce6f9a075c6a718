#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# close.sh LOTTO_EXE HOST_TOOLS main|help: closing either window as a window manager's close
# box does (WM_DELETE_WINDOW) ends the program with status 0; the help window does not bring
# the main window back.
source "$(dirname "$0")/lotto_exe.sh"
start_lotto
if [ "$1" = help ]; then
    click "$window" HELP
    expect_window "$help_title" "$help_size"
fi
"$host_tools/send_wm_delete" "$window" || fail "expected send_wm_delete to ask window $window to close; it could not"
expect_exit "closing the $1 window through the window system"
