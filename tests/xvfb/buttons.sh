#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# buttons.sh LOTTO: the real program driven by real mouse clicks: "Draw ALL" fills the boxes,
# "Help/About" and "Main" trade one window for the other, "END Lotto" ends the program.
source "$(dirname "$0")/xvfb_session.sh"
start_session "$1"
main=$window

# The numbers of box 1 to 6 whose pixels differ between two pictures of the main window.
boxes_differing()
{
    local n x y width height status differing=()
    for n in 1 2 3 4 5 6; do
        read -r x y width height <<<"${place[Text$n]}"
        status=0
        compare -metric AE -fuzz 5% "$1[${width}x$height+$x+$y]" "$2[${width}x$height+$x+$y]" null: 2>/dev/null ||
            status=$?
        case $status in
        0) ;;
        1) differing+=("$n") ;;
        *) differing+=("(box $n: compare failed)") ;;
        esac
    done
    echo "${differing[*]}"
}

# $1: the picture to compare with the screen; $2: the boxes expected to differ from it.
boxes_on_screen_differ()
{
    photograph "$session_dir/screen.png"
    crop "$session_dir/screen.png" "$main" "$session_dir/now.png"
    seen=$(boxes_differing "$1" "$session_dir/now.png")
    [ "$seen" = "$2" ]
}

# The picture of the empty boxes is taken once the window has painted them.
read -r x y _ <<<"${place[Text1]}"
inside_box_1="$((x + 4)),$((y + 4))"
box_colour_at() { convert "$1" -format "%[pixel:p{$2}]" info:; }
boxes_painted()
{
    photograph "$session_dir/screen.png"
    crop "$session_dir/screen.png" "$main" "$session_dir/empty.png"
    [ "$(box_colour_at "$session_dir/empty.png" "$inside_box_1")" = "${control_colour[Text1]}" ]
}
within 5 boxes_painted ||
    fail "expected the number boxes on screen in ${control_colour[Text1]} within 5 s; at box 1 there is $(box_colour_at "$session_dir/empty.png" "$inside_box_1")"

click "$main" Drawall
within 5 boxes_on_screen_differ "$session_dir/empty.png" "1 2 3 4 5 6" ||
    fail "expected a number in all six boxes after \"Draw ALL\"; boxes changed: ${seen:-none}"

click "$main" HELP
expect_window "$help_title" "$help_size"
expect_no_window "$main_title"

click "$window" Help1.Back
expect_window "$main_title" "$main_size"
main=$window
expect_no_window "$help_title"
# A window loaded afresh: nothing of the earlier draw shows.
within 5 boxes_on_screen_differ "$session_dir/empty.png" "" ||
    fail "expected six empty boxes in the main window after \"Main\"; boxes not empty: $seen"

click "$main" End
expect_exit "a click on \"END Lotto\""
