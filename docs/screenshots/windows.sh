#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR/../../tests/win32
# docs/screenshots/windows.sh [BUILD_DIR]: makes the README's pictures of the Windows build again,
# under wine at 96 dpi: docs/windows-main-window.png (after a "Draw ALL", so that numbers show)
# and docs/windows-help-window.png, each the window's client area. BUILD_DIR defaults to
# build/windows, built by the windows preset.
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/windows}" && pwd)
source "$root/tests/harness/wine_session.sh"
session=$(mktemp -d "${TMPDIR:-/tmp}/lotto-screenshots.XXXXXX")
start_wine_session "$session" 96 "$build/tools" || exit 1
enter_wine_session "$session"
set -- "$build/frontends/win32/lotto.exe" "$build/tools"
source "$root/tests/win32/lotto_exe.sh"
trap 'end_session; stop_wine_session "$session"; rm -rf "$session"' EXIT

# shoot WINDOW FILE: once the pointer is off every window and the window has settled.
shoot()
{
    park_pointer
    photograph_window "$1" "$2"
    echo "wrote $2"
}

start_lotto
click "$window" Drawall
shoot "$window" "$root/docs/windows-main-window.png"
click "$window" HELP
expect_window "$help_title" "$help_size"
shoot "$window" "$root/docs/windows-help-window.png"
