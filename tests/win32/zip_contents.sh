#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# zip_contents.sh BUILD_DIR VERSION LOTTO_EXE: the release zip, made by CPack from the build,
# lotto-VERSION-windows-x86_64.zip, holds lotto.exe as built, a short read-me naming the version,
# the licence with the copyright notice and the notices of what lotto.exe has linked in, and
# nothing else; its text files have Windows' CR LF line ends.
source "$(dirname "${BASH_SOURCE[0]}")/release_package.sh"

zip_name=lotto-$version-windows-x86_64.zip
make_package ZIP "$zip_name" zip
zip=$package

listed=$(cd "$work_dir" && cmake -E tar tf "$zip" | LC_ALL=C sort | paste -sd " ")
[ "$listed" = "LICENSE.txt NOTICES.txt README.txt lotto.exe" ] ||
    fail "expected the zip to hold lotto.exe, README.txt, LICENSE.txt and NOTICES.txt at its top; it holds: $listed"
mkdir "$work_dir/unpacked"
(cd "$work_dir/unpacked" && cmake -E tar xf "$zip")
cmp -s "$work_dir/unpacked/lotto.exe" "$exe" || fail "expected the zip's lotto.exe to be the one built"
grep -q "version $version," "$work_dir/unpacked/README.txt" || fail "expected README.txt to name version $version"
grep -q "lotto.exe" "$work_dir/unpacked/README.txt" || fail "expected README.txt to say how to start lotto.exe"
expect_licence "$work_dir/unpacked/LICENSE.txt"
expect_notices "$work_dir/unpacked/NOTICES.txt"
for text in README.txt LICENSE.txt NOTICES.txt; do
    lines=$(wc -l <"$work_dir/unpacked/$text")
    [ "$(grep -c $'\r$' "$work_dir/unpacked/$text")" -eq "$lines" ] || fail "expected CR LF at the end of every line of $text"
done
echo "$zip_name: $listed, $(stat -c %s "$zip") bytes"
