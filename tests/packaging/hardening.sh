#!/usr/bin/env bash
# hardening.sh RELEASE_DIR VERSION WORK_DIR: the binary in the .deb is hardened (hardening-check),
# and so is every file the release build compiled.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
release_dir=$1
version=$2
work_dir=$3/hardening

deb=$release_dir/lotto_${version}_$(dpkg --print-architecture).deb
rm -rf "$work_dir"
mkdir -p "$work_dir"
dpkg-deb --extract "$deb" "$work_dir/root"

# PIE, stack protector, RELRO and immediate binding, as shipped. Control flow protection cannot
# show on Debian 12, whose C start files lack the marking; and fortification shows only where
# the program calls a libc function on a buffer of a size the compiler knows, which lotto,
# copying only within std::vector and Qt's containers, does not: both are checked otherwise.
hardening-check --nocfprotection --nofortify "$work_dir/root/usr/bin/lotto" ||
    fail "hardening-check finds the packaged usr/bin/lotto unhardened"

# Every compile of the release build, all of it lotto's own code, fortifies and protects the stack.
commands=$(ninja -C "$release_dir" -t commands | grep -E ' -c [^ ]+\.cpp$')
[ -n "$commands" ] || fail "expected compile commands in $release_dir"
missing_fortify=$(grep -v -e '-D_FORTIFY_SOURCE=[23]' <<<"$commands" | sed 's/.* -c //' || true)
missing_protector=$(grep -v -e '-fstack-protector-strong' <<<"$commands" | sed 's/.* -c //' || true)
[ -z "$missing_fortify$missing_protector" ] ||
    fail "expected every release compile to fortify and protect the stack; these do not: $missing_fortify $missing_protector"

# Those flags do fortify: the same command turns a copy into a fixed buffer into a checked one.
cat >"$work_dir/probe.cpp" <<'PROBE'
#include <cstring>
int main(int, char **argv)
{
    char name[8];
    std::strcpy(name, argv[0]);
    return name[0];
}
PROBE
probe=$(head -n 1 <<<"$commands" |
    sed -e 's/ -MD -MT [^ ]* -MF [^ ]*//' -e "s| -o [^ ]* -c [^ ]*\$| -o $work_dir/probe.o -c $work_dir/probe.cpp|")
(cd "$release_dir" && eval "$probe") || fail "the release compile command does not compile a probe: $probe"
nm --undefined-only "$work_dir/probe.o" | grep -q __strcpy_chk ||
    fail "expected the release compile flags to turn strcpy into __strcpy_chk; they do not"
echo "hardened: usr/bin/lotto and $(wc -l <<<"$commands") compiled files"
