#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# switching.sh LOTTO_EXE HOST_TOOLS HELP_TEXT: "Help/About" leaves no main window behind
# and opens the help window with the focus in the help text, which a user copies out whole;
# "Main" brings back a main window with empty boxes and the focus in the first; text typed into
# the help box is gone the next time; "END Lotto" ends the program with status 0. HELP_TEXT is
# the help text with its CR LF line ends, which the X clipboard ends by LF alone.
source "$(dirname "$0")/lotto_exe.sh"
expected_help_text=$session_dir/expected_help.txt
tr -d '\r' <"$1" >"$expected_help_text"

# open_help: a click on "Help/About"; the help window opens with the help text, and the main
# window is gone.
open_help()
{
    click "$main" HELP
    expect_window "$help_title" "$help_size"
    help=$window
    expect_no_window "$main_title"
    copy_from_focus "$session_dir/help.txt" || fail "expected Ctrl+A and Ctrl+C in the help window to copy its text"
    cmp -s "$session_dir/help.txt" "$expected_help_text" ||
        fail "expected the help text, every line as the help window shows it; it differs:"$'\n'"$(diff "$expected_help_text" "$session_dir/help.txt")"
}

# A box with nothing in it shows its colour alone, but for the caret's column at its centre.
box_shows_nothing()
{
    local left top colours
    read -r left top <<<"$(point "Text$1")"
    left=$((left - 17 * dpi / 96)) top=$((top - 13 * dpi / 96))
    colours=$(convert "$session_dir/main.png" -crop "$((12 * dpi / 96))x$((26 * dpi / 96))+$left+$top" -unique-colors \
        -format '%k %[pixel:p{0,0}]' info:)
    [ "$colours" = "1 ${control_colour[Text$1]}" ]
}

start_lotto
main=$window
click "$main" Drawall
open_help
xdotool type "typed over the help"

click "$help" Help1.Back
expect_window "$main_title" "$main_size"
main=$window
expect_no_window "$help_title"
park_pointer
xdotool mousemove --window "$main" 300 10 # over the picture: the keys go to the window under it
photograph_window "$main" "$session_dir/main.png"
for n in 2 3 4 5 6; do
    box_shows_nothing "$n" || fail "expected box $n empty after \"Main\"; it shows something"
done
xdotool type 7
copy_from_focus "$session_dir/typed" || fail "expected the keys typed after \"Main\" to go to a box"
[ "$(cat "$session_dir/typed")" = 7 ] ||
    fail "expected the focus in an empty box 1 after \"Main\", and 7 typed there; the box with the focus holds \"$(cat "$session_dir/typed")\""
[ "$(text_of "$main" Text1)" = 7 ] || fail "expected the 7 typed after \"Main\" in box 1"

open_help # the help text as it was: what was typed over it is gone
click "$help" Help1.Back
expect_window "$main_title" "$main_size"
click "$window" End
expect_exit "a click on \"END Lotto\""
