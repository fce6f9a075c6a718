#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# upgrade.sh LOTTO_EXE HOST_TOOLS BUILD_DIR VERSION INSTALLATION_REPORT: an installer
# replaces the Lotto 2.0 installed before it in place, so that the list of installed programs
# shows one entry and one lotto.exe is installed: one of the next version does; another build of
# the same VERSION is the same package, the same product, and installs again over it; an older
# one refuses to replace a newer.
source "$(dirname "$0")/installation.sh"

# The next version, as users see it: 1.00 is followed by 1.01.
major=${version%%.*} minor=${version#*.}
next_version=$major.$(printf %02d $((10#$minor + 1)))

# expect_one VERSION AFTER: one entry, at VERSION, one product and one lotto.exe in the user's
# profile; leaves the product's code in $product.
expect_one()
{
    read_report
    if [ "$(count entry)" -ne 1 ] || [ "$(count product)" -ne 1 ]; then
        fail "expected one Lotto 2.0 after $2; the system reports:"$'\n'"$report"
    fi
    IFS=$'\t' read -r _ _ _ listed_version _ <<<"$(lines entry)"
    [ "$listed_version" = "$1" ] || fail "expected version $1 after $2; the entry shows \"$listed_version\""
    product=$(lines product | cut -f 2)
    local copies
    copies=$(find "$WINEPREFIX/drive_c/users" -iname lotto.exe)
    [ "$copies" = "$install_folder_here/lotto.exe" ] || fail "expected one lotto.exe, in $install_folder, after $2; there are: $copies"
}

first=$(make_msi "$version")
rebuilt=$(make_msi "$version")
next=$(make_msi "$next_version")

install_msi "$first"
expect_one "$version" "the first install"
first_product=$product
cmp -s "$first" "$rebuilt" || fail "expected another build of the installer of $version to be the same bytes"
install_msi "$rebuilt"
expect_one "$version" "installing $version again"
[ "$product" = "$first_product" ] || fail "expected every build of $version to be one product, $first_product; the other is $product"
install_msi "$next"
expect_one "$next_version" "installing $next_version over $version"
! msiexec /i "$first" || fail "expected the installer of $version to refuse to replace $next_version"
expect_one "$next_version" "an attempt to install $version over it"
remove_msi "$next"
expect_nothing_installed "once $next_version is removed"
echo "$version installed again over itself, $next_version replaced it; $version refused over $next_version"
