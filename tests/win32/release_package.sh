# shellcheck shell=bash source-path=SCRIPTDIR
# Sourced by the tests of a release package, which take BUILD_DIR VERSION LOTTO_EXE: the build
# the package is made from, the version it carries and lotto.exe as built. Everything goes into a
# folder of the test's own ($work_dir), removed when the test ends.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
build_dir=$1
# shellcheck disable=SC2034 # for the scripts that source this
version=$2 exe=$3
work_dir=$(mktemp -d "${TMPDIR:-/tmp}/lotto-package.XXXXXX")
trap 'rm -rf "$work_dir"' EXIT

# make_package GENERATOR FILE WHAT: cpack makes FILE with GENERATOR, its path then in $package.
make_package()
{
    (cd "$build_dir" && cpack -G "$1" -B "$work_dir/package" >"$work_dir/cpack.log" 2>&1) ||
        fail "expected cpack to make the $3; it wrote: $(cat "$work_dir/cpack.log")"
    package=$work_dir/package/$2
    [ -f "$package" ] || fail "expected cpack to make $2; it made: $(ls "$work_dir/package")"
}

# expect_licence FILE: FILE is the licence, the MIT one, with the copyright notice.
expect_licence()
{
    grep -q "^Copyright (c) 2003 Quillfeather Softworks" "$1" || fail "expected the copyright notice in $1"
    grep -q "^MIT License" "$1" || fail "expected the MIT licence in $1"
}

# expect_notices FILE: FILE holds the notices of mingw-w64's runtime and of winpthreads, which
# lotto.exe has linked in, each with its licence (release checks look at them in full).
expect_notices()
{
    local component
    for component in "mingw-w64 runtime" winpthreads; do
        grep -q "^$component [0-9]" "$1" || fail "expected the notice of $component in $(basename "$1")"
    done
    grep -q "^License: ZPL-2.1" "$1" || fail "expected the mingw-w64 runtime's licence, ZPL-2.1, in $(basename "$1")"
}
