#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# installer.sh LOTTO_EXE HOST_TOOLS BUILD_DIR VERSION INSTALLATION_REPORT ICON: the
# installer installed quietly for the user (msiexec /i ... /qn): lotto.exe as built in
# %LOCALAPPDATA%\Programs\Lotto 2.0 with the read-me, the licence and the notices beside it,
# started from there, shows its window; the Start menu's "Lotto 2.0" points at it; the list of installed
# programs has one entry, named "Lotto 2.0", at VERSION, by Quillfeather Softworks, with ICON
# (the build's lotto.ico). Removed quietly (msiexec /x ... /qn), it leaves no file, shortcut,
# entry or registry key behind.
source "$(dirname "$0")/installation.sh"
icon=$1

expect_nothing_installed "before the test installs it"
msi=$(make_msi "$version")
install_msi "$msi"
read_report

[ "$(count entry)" -eq 1 ] || fail "expected one entry in the list of installed programs; there are:"$'\n'"$(lines entry)"
IFS=$'\t' read -r _ key name listed_version publisher <<<"$(lines entry)"
[ "$name" = "Lotto 2.0" ] || fail "expected the entry $key to be named \"Lotto 2.0\"; it is \"$name\""
[ "$listed_version" = "$version" ] || fail "expected the entry to show version $version; it shows \"$listed_version\""
[ "$publisher" = "Quillfeather Softworks" ] || fail "expected the entry's publisher Quillfeather Softworks; it is \"$publisher\""
[ "$(count product)" -eq 1 ] || fail "expected Windows Installer to know one Lotto 2.0; it knows:"$'\n'"$(lines product)"
IFS=$'\t' read -r _ _ _ _ _ product_icon <<<"$(lines product)"
product_icon_here=$(winepath -u "$product_icon")
cmp -s "$product_icon_here" "$icon" || fail "expected the entry's icon, $product_icon, to be lotto.exe's"

installed=$(find "$install_folder_here" -mindepth 1 -printf '%P\n' | LC_ALL=C sort | paste -sd " ")
[ "$installed" = "LICENSE.txt NOTICES.txt README.txt lotto.exe" ] ||
    fail "expected lotto.exe, README.txt, LICENSE.txt and NOTICES.txt in $install_folder; it holds: $installed"
cmp -s "$install_folder_here/lotto.exe" "$lotto_exe" || fail "expected the installed lotto.exe to be the one built"
grep -q "^Copyright (c) 2003 Quillfeather Softworks" "$install_folder_here/LICENSE.txt" ||
    fail "expected the copyright notice in the installed LICENSE.txt"

[ "$(count shortcut)" -eq 1 ] || fail "expected \"Lotto 2.0\" in the Start menu; the system reports:"$'\n'"$report"
IFS=$'\t' read -r _ shortcut target shortcut_icon <<<"$(lines shortcut)"
[ "${target,,}" = "${install_folder,,}\\lotto.exe" ] || fail "expected $shortcut to start $install_folder\\lotto.exe; it starts \"$target\""
[ "$shortcut_icon" = "$product_icon,0" ] || fail "expected $shortcut to show lotto.exe's icon, $product_icon; it shows \"$shortcut_icon\""

lotto_exe=$install_folder_here/lotto.exe
start_lotto
click "$window" End
expect_exit "\"END Lotto\" in the installed program"

remove_msi "$msi"
expect_nothing_installed "once it is removed"
[ ! -e "$product_icon_here" ] || fail "expected the entry's icon, $product_icon, to go with it"
echo "installed as $key, then removed"
