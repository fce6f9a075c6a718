#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# msi_contents.sh BUILD_DIR VERSION LOTTO_EXE: the installer, made by CPack from the build,
# lotto-VERSION-windows-x86_64.msi, read on the build machine: it installs for the user alone and
# asks for no administrator rights, which wine does not enforce; it carries VERSION, and the
# upgrade code every release must keep so that it replaces the one before; lotto.exe as built
# lands in %LOCALAPPDATA%\Programs\Lotto 2.0 with the read-me, the licence and the notices beside
# it. The
# tests under wine (installer.sh, upgrade.sh) install it.
source "$(dirname "${BASH_SOURCE[0]}")/release_package.sh"
upgrade_code="{914FE2B7-5419-458F-8DD6-DF4742C17420}" # of every release of Lotto 2.0, for ever

msi_name=lotto-$version-windows-x86_64.msi
make_package External "$msi_name" installer
msi=$package

# property NAME: its value in the Property table, empty when it has none.
properties=$(msiinfo export "$msi" Property | tr -d "\r") # exported with CR LF
property() { awk -F '\t' -v name="$1" '$1 == name { print $2 }' <<<"$properties"; }
[ "$(property ProductName)" = "Lotto 2.0" ] || fail "expected the product name \"Lotto 2.0\"; it is \"$(property ProductName)\""
[ "$(property ProductVersion)" = "$version" ] || fail "expected version $version; it is \"$(property ProductVersion)\""
[ "$(property Manufacturer)" = "Quillfeather Softworks" ] || fail "expected the publisher Quillfeather Softworks; it is \"$(property Manufacturer)\""
[ "$(property UpgradeCode)" = "$upgrade_code" ] ||
    fail "expected the upgrade code of Lotto 2.0, $upgrade_code; it is \"$(property UpgradeCode)\": the next release would not replace this one"

# Per user: ALLUSERS unset; and bit 8 of the word count, "elevated privileges are not required",
# keeps Windows from asking for an administrator.
[ -z "$(property ALLUSERS)" ] || fail "expected no ALLUSERS, which would install for every user; it is \"$(property ALLUSERS)\""
word_count=$(msiinfo suminfo "$msi" | sed -n 's/^Source: \([0-9]*\).*/\1/p')
if ! [[ $word_count =~ ^[0-9]+$ ]] || ! ((word_count & 8)); then
    fail "expected the summary's word count to say no administrator is needed (bit 8); it is \"$word_count\""
fi

directories=$(msiinfo export "$msi" Directory | tr -d "\r")
for row in $'UserProgramsFolder\tLocalAppDataFolder\tPrograms' $'INSTALLFOLDER\tUserProgramsFolder\tLotto 2.0'; do
    grep -qxF "$row" <<<"$directories" || fail "expected the folder ${row//$'\t'/ } in the Directory table; it holds:"$'\n'"$directories"
done
msiextract -C "$work_dir/files" "$msi" >"$work_dir/files.txt"
listed=$(LC_ALL=C sort "$work_dir/files.txt" | paste -sd ,)
[ "$listed" = "Programs/Lotto 2.0/LICENSE.txt,Programs/Lotto 2.0/NOTICES.txt,Programs/Lotto 2.0/README.txt,Programs/Lotto 2.0/lotto.exe" ] ||
    fail "expected lotto.exe, README.txt, LICENSE.txt and NOTICES.txt in Programs/Lotto 2.0 alone; it installs: $listed"
folder="$work_dir/files/Programs/Lotto 2.0"
cmp -s "$folder/lotto.exe" "$exe" || fail "expected the installer's lotto.exe to be the one built"
expect_licence "$folder/LICENSE.txt"
expect_notices "$folder/NOTICES.txt"
echo "$msi_name: $listed, $(stat -c %s "$msi") bytes"
