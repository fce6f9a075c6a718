# shellcheck shell=bash source-path=SCRIPTDIR
# Sourced by the shell tests of a real lotto on an X server ($DISPLAY), whatever front end: how
# they wait for its windows, click them and see it end. The test sets lotto_pid once lotto runs.
# No window manager runs, so every window sits at the top left corner, its size is its client
# size, and a click goes to whatever window is under the pointer.

source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
source "$(dirname "${BASH_SOURCE[0]}")/expected_windows.sh"
source "$(dirname "${BASH_SOURCE[0]}")/x_windows.sh"

lotto_pid=
lotto_status= # set once lotto has ended
window=       # set by expect_window
dpi=96        # of lotto's windows; the places of expected_windows.sh are those at 96 dpi

# Stops the wait for a window as soon as lotto has ended, crashed or not.
window_up_or_lotto_gone() { viewable_window_titled "$1" || lotto_ended; }

# expect_window TITLE SIZE [SECONDS]: waits for a window on screen with that title and client
# size; leaves its id in $window.
expect_window()
{
    within "${3:-5}" window_up_or_lotto_gone "$1" ||
        fail "expected a window titled \"$1\" on screen within ${3:-5} s; seen: $(windows_seen)"
    [ -z "$lotto_status" ] ||
        fail "expected a window titled \"$1\" on screen; lotto ended with status $lotto_status instead"
    local size
    size=$(client_size "$window")
    [ "$size" = "$2" ] || fail "expected the window \"$1\" to be $2, it is $size"
}

# The window must be destroyed, not only taken off the screen.
expect_no_window()
{
    within 5 no_window_titled "$1" && return
    local id listed=()
    for id in $(windows_titled "$1"); do
        listed+=("$id ($(map_state "$id"))")
    done
    fail "expected no window titled \"$1\" any more; still there: ${listed[*]}"
}

# point NAME: the centre of control NAME, in pixels of its window at the window's DPI.
point()
{
    local x y
    read -r x y <<<"${centre[$1]}"
    echo "$((x * dpi / 96)) $((y * dpi / 96))"
}

# click WINDOW CONTROL: a real mouse click at the centre of the control, one of centre. No
# --delay: xdotool waits that long after each click, 100 ms unless told.
click()
{
    local x y
    read -r x y <<<"$(point "$2")"
    xdotool mousemove --sync --window "$1" "$x" "$y" click --delay 0 1
}

# Parks the pointer off every window, in the screen's bottom right corner, so that no button
# shows it is hovered. Without --sync, which waits 15 s for a pointer that is there already.
park_pointer()
{
    local width height
    read -r width height <<<"$(xdotool getdisplaygeometry)"
    xdotool mousemove "$((width - 1))" "$((height - 1))"
}

lotto_ended()
{
    running "$lotto_pid" && return 1
    lotto_status=0
    wait "$lotto_pid" || lotto_status=$?
}

# expect_exit WHAT: lotto ends with status 0 within 10 s of WHAT.
expect_exit()
{
    within 10 lotto_ended ||
        fail "expected lotto to end within 10 s after $1; it still runs, showing: $(windows_seen)"
    [ "$lotto_status" -eq 0 ] || fail "expected lotto to end with status 0 after $1; it ended with status $lotto_status"
}
