#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# accessibility.sh LOTTO_EXE HOST_TOOLS CLIENT: what a screen reader reads of both windows
# through MSAA, asked by CLIENT (accessibility_client.cpp) as a screen reader asks: every control
# by its accessible name (the buttons and labels by their text, the boxes and the help text by
# names of their own), each in the role Windows gives its kind of control. Nothing is named
# before a client asks, and the boxes' names go with them.
#
# Where the system cannot name a control (wine's IAccPropServices::SetHwndPropStr returns
# E_NOTIMPL) the names cannot be read back: what lotto.exe asked of the service then shows in
# wine's trace of it instead. Where its proxies give buttons and labels no role of their own
# (wine's call them "client"), the role expected is the one they give a plain control.
source "$(dirname "$0")/lotto_exe.sh"
client=$1

name_property="{608d3df8-8128-4aa7-a428-f55e49267291}" # PROPID_ACC_NAME
client_object="4294967292 0"                          # OBJID_CLIENT, CHILDID_SELF, as wine prints them

# read_window TITLE CONTROL...: the client's report of the window and the controls, in $seen.
read_window()
{
    local title=$1 control x y points=()
    shift
    for control; do
        read -r x y <<<"$(point "$control")"
        points+=("$control=$x,$y")
    done
    seen=$(wine "$client" "$title" "${points[@]}" 2>"$session_dir/client.log" </dev/null | tr -d '\r') ||
        fail "expected the accessibility client to read the window \"$title\"; it wrote: $seen $(cat "$session_dir/client.log")"
    [ "$(field window 3)" = "$title" ] || fail "expected the window to be named \"$title\"; it is \"$(field window 3)\""
}
field() { awk -F '\t' -v first="$1" -v column="$2" '$1 == first { print $column }' <<<"$seen"; }

# expect_read CONTROL...: each control in the role of its kind and with its name, or, where the
# system names no control, no name but lotto.exe's request for it in wine's trace. Both kinds of
# edit box have the role of a box.
expect_read()
{
    local control kind name role read_name handle
    for control; do
        kind=${control_kind[$control]/textbox/box} name=${control_name[$control]}
        role=$(field "$control" 2) read_name=$(field "$control" 3) handle=$(field "$control" 4)
        [ "$role" = "${plain_role[$kind]}" ] ||
            fail "expected $control in the role of a $kind, \"${plain_role[$kind]}\"; it is \"$role\""
        if [ "$kind" != box ] || [ -n "$annotates" ]; then
            [ "$read_name" = "$name" ] || fail "expected $control to be named \"$name\"; it is \"$read_name\""
        else
            [ -z "$read_name" ] || fail "expected no name for $control where the system names none; it is \"$read_name\""
            grep -qF "SetHwndPropStr ($handle $client_object $name_property L\"$name\")" "$lotto_log" ||
                fail "expected lotto.exe to ask the annotation service to name $control \"$name\"; wine's trace shows:"$'\n'"$(cat "$lotto_log")"
        fi
    done
}

export WINEDEBUG=-all,fixme+oleacc # the annotation service says what it was asked
start_lotto
main=$window
sleep 0.5
! grep -q SetHwndPropStr "$lotto_log" || fail "expected nothing named before a client asks; wine's trace shows:"$'\n'"$(cat "$lotto_log")"

main_controls=() help_controls=()
for control in "${!place[@]}"; do
    case $control in
    Help1.*) help_controls+=("$control") ;;
    *) main_controls+=("$control") ;;
    esac
done
read_window "$main_title" "${main_controls[@]}"
declare -A plain_role
for kind in box button label; do
    plain_role[$kind]=$(awk -F '\t' -v kind="$kind" '$1 == "plain" && $2 == kind { print $3 }' <<<"$seen")
done
annotates=
if [ "$(field annotated 2)" = 0x00000000 ] && [ "$(field annotated 3)" = Annotated ]; then
    annotates=yes
else
    echo "NOTE: this system names no control for a client (SetHwndPropStr: $(field annotated 2)); the boxes' names are checked in lotto.exe's requests"
fi
for kind in button label; do
    [ "${plain_role[$kind]}" != client ] ||
        echo "NOTE: this system's proxy gives a plain $kind the role \"client\", and so lotto.exe's ${kind}s are expected in it"
done
expect_read "${main_controls[@]}"

boxes=$(awk -F '\t' '$1 ~ /^Text/ { print $4 }' <<<"$seen")
click "$main" HELP
expect_window "$help_title" "$help_size"
if [ -z "$annotates" ]; then
    for handle in $boxes; do
        grep -qF "ClearHwndProps ($handle $client_object" "$lotto_log" ||
            fail "expected lotto.exe to take the name of box $handle back as it went; wine's trace shows:"$'\n'"$(cat "$lotto_log")"
    done
fi
read_window "$help_title" "${help_controls[@]}"
expect_read "${help_controls[@]}"
echo "$seen"
