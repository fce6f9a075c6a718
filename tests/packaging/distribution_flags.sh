#!/usr/bin/env bash
# distribution_flags.sh SOURCE_DIR COMPILER WORK_DIR: the program configured as a Debian package
# build configures it (CMAKE_BUILD_TYPE=None, dpkg-buildflags' flags in the environment, CPPFLAGS
# added to CXXFLAGS as debhelper adds them) is compiled and linked with the distribution's flags,
# every one of them, and with none of the release build's: what the code is optimised, hardened
# and debugged with is the distribution's to choose. Nothing is built: Ninja prints the commands.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
source_dir=$1
compiler=$2
build_dir=$3/distribution-flags

cd "$source_dir" # dpkg-buildflags maps the folder it runs in, as the package's source folder
eval "$(dpkg-buildflags --export=sh)"
export CXXFLAGS="$CXXFLAGS $CPPFLAGS"
rm -rf "$build_dir"
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=None \
    -DBUILD_TESTING=OFF >/dev/null || fail "the build does not configure with CMAKE_BUILD_TYPE=None"

commands=$(ninja -C "$build_dir" -t commands lotto | grep -F "$compiler ")
compiles=$(grep -F -e " -c " <<<"$commands" || true)
link=$(grep -F -e " -o frontends/qt/lotto " <<<"$commands" || true)
[ -n "$compiles" ] && [ -n "$link" ] || fail "expected Ninja to compile and link lotto; its commands are:"$'\n'"$commands"

read -ra distribution_compile <<<"$CXXFLAGS"
read -ra distribution_link <<<"$CXXFLAGS $LDFLAGS"
# check COMMAND FLAG...: COMMAND has every FLAG given, and beyond them only what says which code
# is built where: definitions, include folders, warnings, the language standard, the build
# tree's run-time search path (taken out on install), the file in which the linker lists what a
# program was linked from (newer CMake's Ninja generator asks for it, for its dependencies) and
# position-independent code, which Qt asks of the code that includes it and Debian's compiler
# makes of every program anyway.
check()
{
    local command=$1 flag token skip=
    shift
    for flag in "$@"; do
        [[ " $command " == *" $flag "* ]] || fail "expected the distribution's $flag in: $command"
    done
    read -ra tokens <<<"$command"
    for token in "${tokens[@]}"; do
        if [ -n "$skip" ]; then
            skip=
            continue
        fi
        case " $* " in *" $token "*) continue ;; esac
        case $token in
        -isystem | -MT | -MF | -o | -c) skip=1 ;;
        -D_FORTIFY_SOURCE* | -U*) fail "expected no $token of the build's own in: $command" ;;
        -D* | -I* | -std=* | -MD | -fPIC | -fPIE | -pie | -l* | -Wl,-rpath,* | -Wl,--dependency-file=*) ;;
        -Wl,* | -Wa,* | -Wp,*) fail "expected no $token of the build's own in: $command" ;;
        -W*) ;;
        -*) fail "expected no $token of the build's own in: $command" ;;
        esac
    done
}
while IFS= read -r command; do
    check "$command" "${distribution_compile[@]}"
done <<<"$compiles"
check "$link" "${distribution_link[@]}"
echo "$(wc -l <<<"$compiles") compiles and the link of lotto use $CXXFLAGS $LDFLAGS and no flag of their own beyond"
