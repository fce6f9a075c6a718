#!/usr/bin/env bash
# default_generator.sh SOURCE_DIR BUILD_DIR: builds the whole tree from scratch as plain CMake
# does, `cmake -S SOURCE_DIR -B BUILD_DIR` and a parallel build, with CMake's own default
# generator (Unix Makefiles, which unlike Ninja makes no output folder by itself).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
source_dir=$1
build_dir=$2

rm -rf "$build_dir"
# CMAKE_GENERATOR in the environment would choose the generator instead of CMake.
unset CMAKE_GENERATOR
cmake -S "$source_dir" -B "$build_dir" >/dev/null || fail "cmake does not configure the tree without a preset"
generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build_dir/CMakeCache.txt")
[ "$generator" != Ninja ] || fail "expected CMake's default generator, not Ninja"
cmake --build "$build_dir" --parallel "$(nproc)" >"$build_dir/build.log" 2>&1 ||
    { tail -n 30 "$build_dir/build.log" >&2; fail "the $generator build of the tree fails"; }
[ -x "$build_dir/app/lotto" ] || fail "expected the $generator build to make app/lotto"
rm -rf "$build_dir"
echo "built the whole tree with $generator"
