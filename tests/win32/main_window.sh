#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# main_window.sh LOTTO_EXE HOST_TOOLS PICTURE: the main window as it opens, on the screen:
# its caption and client size, the picture unscaled at the top left with the background colour
# beyond it, Label1 and the boxes in their colours, Label2 showing the window through; widened,
# the picture's last 58 columns, then the background colour. PICTURE is assets/background.png.
source "$(dirname "$0")/lotto_exe.sh"
picture=$1
start_lotto
main=$window
park_pointer
photograph_window "$main" "$session_dir/main.png"

# expect_colour PICTURE X Y COLOUR WHAT, with X and Y at 96 dpi.
expect_colour()
{
    local seen
    seen=$(colour_at "$1" "$2" "$3")
    [ "$seen" = "$4" ] || fail "expected $5 at $2,$3 to be $4; it is $seen"
}
# expect_colour_inside PICTURE CONTROL X Y COLOUR WHAT: as expect_colour, with X and Y from the
# top left corner of CONTROL.
expect_colour_inside()
{
    local left top
    read -r left top _ <<<"${place[$2]}"
    expect_colour "$1" $((left + $3)) $((top + $4)) "$5" "$6"
}
expect_colour "$session_dir/main.png" 200 440 "$main_colour" "the background colour below the picture"
expect_colour_inside "$session_dir/main.png" Label2 2 4 "$main_colour" "Label2, which lets the window show through,"
# Each control of a colour of its own: a label inside its border, a box clear of its frame and of
# the caret at its centre.
for control in "${!control_colour[@]}"; do
    [[ $control != Help1.* ]] || continue
    case ${control_kind[$control]} in
    label) expect_colour_inside "$session_dir/main.png" "$control" 4 4 "${control_colour[$control]}" "$control" ;;
    box) expect_colour_inside "$session_dir/main.png" "$control" 4 28 "${control_colour[$control]}" "$control" ;;
    esac
done

# same_pixels PICTURE REFERENCE AREA: the two agree exactly on AREA (WxH+X+Y, in both).
same_pixels()
{
    local differing
    differing=$(compare -metric AE "$1[$3]" "$2[$3]" null: 2>&1) ||
        fail "expected the picture's own pixels in $3 of the window; $differing differ"
}
# Where no control lies: above Label1, and right of it above the boxes.
if [ "$dpi" -eq 96 ]; then
    same_pixels "$session_dir/main.png" "$picture" 48x24+0+0
    same_pixels "$session_dir/main.png" "$picture" 60x87+430+0
fi

# Widened and made taller, the window moves and scales nothing: it uncovers the rest of the
# picture, then background colour.
xdotool windowsize --sync "$main" "$((620 * dpi / 96))" "$((560 * dpi / 96))"
park_pointer
photograph_window "$main" "$session_dir/wide.png"
expect_colour "$session_dir/wide.png" 570 100 "$main_colour" "the background colour right of the picture"
expect_colour "$session_dir/wide.png" 300 540 "$main_colour" "the background colour below the picture"
expect_colour_inside "$session_dir/wide.png" Text1 4 28 "${control_colour[Text1]}" "number box 1 after widening"
[ "$dpi" -ne 96 ] || same_pixels "$session_dir/wide.png" "$picture" "$((${picture_size%x*} - ${main_size%x*}))x87+${main_size%x*}+0"
