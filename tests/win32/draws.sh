#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# draws.sh LOTTO_EXE HOST_TOOLS: the draw buttons clicked as a user clicks them, and every
# box read back as a user copies it out (a click, Ctrl+A, Ctrl+C): "Draw n" draws box n from 1 to
# 54 - n and leaves the other boxes alone; "Draw ALL" fills all six from 1 to 53; Ctrl+V pastes.
# Two runs draw different numbers before any reseed: the start state comes from the system, not
# a constant.
source "$(dirname "$0")/lotto_exe.sh"

boxes=()
read_boxes()
{
    boxes=()
    local n
    for n in 1 2 3 4 5 6; do
        boxes+=("$(text_of "$main" "Text$n")")
    done
}

in_range() { [[ $1 =~ ^[1-9][0-9]?$ ]] && [ "$1" -ge "$2" ] && [ "$1" -le "$3" ]; }

# first_draws: clicks "Draw 1" to "Draw 6" in a fresh start, where the boxes are empty; leaves
# the six numbers in $drawn.
first_draws()
{
    local n number numbers=()
    for n in 1 2 3 4 5 6; do
        click "$main" "Cmd$n"
        number=$(text_of "$main" "Text$n")
        in_range "$number" 1 $((54 - n)) ||
            fail "expected \"Draw $n\" to show a number from 1 to $((54 - n)) in box $n; it shows \"$number\""
        numbers+=("$number")
    done
    drawn="${numbers[*]}"
}

start_lotto
main=$window
first_draws
first_run=$drawn

click "$main" Drawall
read_boxes
for n in 1 2 3 4 5 6; do
    in_range "${boxes[n - 1]}" 1 53 || fail "expected \"Draw ALL\" to show a number from 1 to 53 in box $n; it shows \"${boxes[n - 1]}\""
done

# With every box holding a number, each "Draw n" changes box n alone.
for n in 1 2 3 4 5 6; do
    before=("${boxes[@]}")
    click "$main" "Cmd$n"
    read_boxes
    in_range "${boxes[n - 1]}" 1 $((54 - n)) ||
        fail "expected \"Draw $n\" to show a number from 1 to $((54 - n)) in box $n; it shows \"${boxes[n - 1]}\""
    for i in 1 2 3 4 5 6; do
        [ "$i" -eq "$n" ] || [ "${boxes[i - 1]}" = "${before[i - 1]}" ] ||
            fail "expected \"Draw $n\" to leave box $i as it was, \"${before[i - 1]}\"; it shows \"${boxes[i - 1]}\""
    done
done

# Box 1's number copied, and pasted over box 2's.
click "$main" Text1
copy_from_focus "$session_dir/copied_box" || fail "expected Ctrl+C to copy box 1"
click "$main" Text2
xdotool key ctrl+a ctrl+v
[ "$(text_of "$main" Text2)" = "${boxes[0]}" ] ||
    fail "expected Ctrl+V to paste box 1's \"${boxes[0]}\" into box 2; it shows \"$(text_of "$main" Text2)\""

click "$main" End
expect_exit "a click on \"END Lotto\""

start_lotto
main=$window
first_draws
[ "$drawn" != "$first_run" ] ||
    fail "expected the draws of a second run to differ from the first's; both drew $drawn"
click "$main" End
expect_exit "a click on \"END Lotto\""
