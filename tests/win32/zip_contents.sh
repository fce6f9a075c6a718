#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# zip_contents.sh BUILD_DIR VERSION LOTTO_EXE: the release zip, made by CPack from the build,
# lotto-VERSION-windows-x86_64.zip, holds lotto.exe as built, a short read-me naming the version
# and the licence with the copyright notice, and nothing else; its text files have Windows' CR LF
# line ends.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
build_dir=$1
version=$2
exe=$3
work_dir=$(mktemp -d "${TMPDIR:-/tmp}/lotto-zip.XXXXXX")
trap 'rm -rf "$work_dir"' EXIT

zip_name=lotto-$version-windows-x86_64.zip
(cd "$build_dir" && cpack -G ZIP -B "$work_dir/package" >"$work_dir/cpack.log" 2>&1) ||
    fail "expected cpack to make the zip; it wrote: $(cat "$work_dir/cpack.log")"
zip=$work_dir/package/$zip_name
[ -f "$zip" ] || fail "expected cpack to make $zip_name; it made: $(ls "$work_dir/package")"

listed=$(cd "$work_dir" && cmake -E tar tf "$zip" | LC_ALL=C sort | paste -sd " ")
[ "$listed" = "LICENSE.txt README.txt lotto.exe" ] ||
    fail "expected the zip to hold lotto.exe, README.txt and LICENSE.txt at its top; it holds: $listed"
mkdir "$work_dir/unpacked"
(cd "$work_dir/unpacked" && cmake -E tar xf "$zip")
cmp -s "$work_dir/unpacked/lotto.exe" "$exe" || fail "expected the zip's lotto.exe to be the one built"
grep -q "version $version," "$work_dir/unpacked/README.txt" || fail "expected README.txt to name version $version"
grep -q "lotto.exe" "$work_dir/unpacked/README.txt" || fail "expected README.txt to say how to start lotto.exe"
grep -q "^Copyright (c) 2003 Quillfeather Softworks" "$work_dir/unpacked/LICENSE.txt" ||
    fail "expected the copyright notice in LICENSE.txt"
grep -q "^MIT License" "$work_dir/unpacked/LICENSE.txt" || fail "expected the MIT licence in LICENSE.txt"
for text in README.txt LICENSE.txt; do
    lines=$(wc -l <"$work_dir/unpacked/$text")
    [ "$(grep -c $'\r$' "$work_dir/unpacked/$text")" -eq "$lines" ] || fail "expected CR LF at the end of every line of $text"
done
echo "$zip_name: $listed, $(stat -c %s "$zip") bytes"
