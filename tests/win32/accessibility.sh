#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# accessibility.sh LANE LOTTO_EXE HOST_TOOLS CLIENT: what a screen reader reads of both windows
# through MSAA, asked by CLIENT (accessibility_client.cpp) as a screen reader asks: the buttons
# and the labels by their text, the boxes as "Number 1" to "Number 6" and the help text as
# "Help text", each in the role Windows gives its kind of control. Nothing is named before a
# client asks, and the boxes' names go with them.
#
# Where the system cannot name a control (wine's IAccPropServices::SetHwndPropStr returns
# E_NOTIMPL) the names cannot be read back: what lotto.exe asked of the service then shows in
# wine's trace of it instead. Where its proxies give buttons and labels no role of their own
# (wine's call them "client"), the role expected is the one they give a plain control.
source "$(dirname "$0")/wine_session.sh"
client=$1

declare -A expected=(
    [Label1]="label|LOTTO PROGRAM - V 2.0"
    [Text1]="box|Number 1" [Text2]="box|Number 2" [Text3]="box|Number 3"
    [Text4]="box|Number 4" [Text5]="box|Number 5" [Text6]="box|Number 6"
    [Cmd1]="button|Draw 1" [Cmd2]="button|Draw 2" [Cmd3]="button|Draw 3"
    [Cmd4]="button|Draw 4" [Cmd5]="button|Draw 5" [Cmd6]="button|Draw 6"
    [Clearall]="button|CLEAR ALL" [Drawall]="button|Draw ALL" [HELP]="button|Help/About" [End]="button|END Lotto"
    [Label2]="label|Lotto 2.0 - (c) 2003 Quillfeather Softworks - free to share"
    [HelpText]="box|Help text" [Back]="button|Main"
)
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
# system names no control, no name but lotto.exe's request for it in wine's trace.
expect_read()
{
    local control kind name role read_name handle
    for control; do
        IFS='|' read -r kind name <<<"${expected[$control]}"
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

main_controls=(Label1 Text1 Text2 Text3 Text4 Text5 Text6 Cmd1 Cmd2 Cmd3 Cmd4 Cmd5 Cmd6 Clearall Drawall HELP End Label2)
read_window "Lotto 2.0" "${main_controls[@]}"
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
expect_window "LottoOrvel - HELP" "$help_size"
if [ -z "$annotates" ]; then
    for handle in $boxes; do
        grep -qF "ClearHwndProps ($handle $client_object" "$lotto_log" ||
            fail "expected lotto.exe to take the name of box $handle back as it went; wine's trace shows:"$'\n'"$(cat "$lotto_log")"
    done
fi
read_window "LottoOrvel - HELP" HelpText Back
expect_read HelpText Back
echo "$seen"
