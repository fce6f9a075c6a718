#!/usr/bin/env bash
# hardening.sh RELEASE_DIR VERSION WORK_DIR: the binary in the .deb is hardened (hardening-check),
# and so is every file the release build compiled.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
release_dir=$1
version=$2
work_dir=$3/hardening

arch=$(dpkg --print-architecture)
deb=$release_dir/lotto_${version}_$arch.deb
rm -rf "$work_dir"
mkdir -p "$work_dir"
dpkg-deb --extract "$deb" "$work_dir/root"

# PIE, stack protector, RELRO and immediate binding, as shipped. Control flow protection cannot
# show on Debian 12 or 13, whose C start files (crt1.o, crti.o) lack the marking. Fortification shows only where the
# program calls a libc function on a buffer of a size the compiler knows, which lotto, copying
# only within std::vector and Qt's containers, does not; and stack clash protection only in a
# function with a frame of more than a page, which lotto has none of: both are checked below,
# on probes. Branch protection is an arm64 feature, which newer hardening-checks look for.
skip=(--nocfprotection --nofortify)
checks=$(hardening-check --help 2>&1 || true) # exits 1 after its help
if [ "$arch" != arm64 ] && grep -q -e --nobranchprotection <<<"$checks"; then
    skip+=(--nobranchprotection)
fi
hardening-check "${skip[@]}" "$work_dir/root/usr/bin/lotto" ||
    fail "hardening-check finds the packaged usr/bin/lotto unhardened"

# Every compile of the release build, all of it lotto's own code, fortifies and protects the stack.
# compile_commands.json holds one "command" line a file, with JSON's escapes.
commands=$(sed -n 's/^ *"command": "\(.*\)",\{0,1\}$/\1/p' "$release_dir/compile_commands.json" |
    sed -e 's/\\"/"/g' -e 's/\\\\/\\/g' | grep -E ' -c [^ ]+\.cpp$')
[ -n "$commands" ] || fail "expected compile commands in $release_dir/compile_commands.json"
for flag in -D_FORTIFY_SOURCE=3 -fstack-protector-strong -fstack-clash-protection; do
    missing=$(grep -v -e " $flag " <<<"$commands" | sed 's/.* -c //' | paste -sd " " || true)
    [ -z "$missing" ] || fail "expected every release compile to use $flag; these do not: $missing"
done

# compile_probe NAME: compiles $work_dir/NAME.cpp with the command the release build compiled its
# first file with.
compile_probe()
{
    local command
    command=$(head -n 1 <<<"$commands" | sed -e 's/ -MD -MT [^ ]* -MF [^ ]*//' \
        -e "s| -o [^ ]* -c [^ ]*\$| -o $work_dir/$1.o -c $work_dir/$1.cpp|")
    (cd "$release_dir" && eval "$command") || fail "the release compile command does not compile a probe: $command"
}

# Those flags do fortify: the same command turns a copy into a fixed buffer into a checked one.
cat >"$work_dir/fortify.cpp" <<'PROBE'
#include <cstring>
int main(int, char **argv)
{
    char name[8];
    std::strcpy(name, argv[0]);
    return name[0];
}
PROBE
compile_probe fortify
nm --undefined-only "$work_dir/fortify.o" | grep -q __strcpy_chk ||
    fail "expected the release compile flags to turn strcpy into __strcpy_chk; they do not"

# And they protect against stack clashes: a frame of many pages is entered a page at a time,
# touching each, where an unprotected one moves the stack pointer past them all in one step.
cat >"$work_dir/stack_clash.cpp" <<'PROBE'
void fill(char *buffer);
int main()
{
    char frame[1 << 16];
    fill(frame);
    return frame[0];
}
PROBE
declare -A page_touch=(
    [amd64]='or[q]?[[:space:]]+\$0x0,\(%rsp\)'
    [arm64]='str[[:space:]]+xzr, \[sp'
)
if [ -n "${page_touch[$arch]:-}" ]; then
    compile_probe stack_clash
    objdump --disassemble "$work_dir/stack_clash.o" | grep -qE "${page_touch[$arch]}" ||
        fail "expected the release compile flags to touch each page of a large stack frame; they do not"
    stack_clash="stack clash protection shown on a probe"
else
    stack_clash="stack clash protection not shown on $arch"
fi
echo "hardened: usr/bin/lotto and $(wc -l <<<"$commands") compiled files; $stack_clash"
