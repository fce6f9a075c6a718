#!/usr/bin/env bash
# release_build.sh SOURCE_DIR BUILD_DIR GENERATOR: builds the project as it is released, once for
# all the packaging tests: a Release build without tests or benchmarks, with the generator of
# the tree that runs the tests, and from it the Debian package. The compile commands are kept
# for the hardening check. A second run only rebuilds what changed.
set -euo pipefail
source_dir=$1
build_dir=$2
generator=$3

cmake -S "$source_dir" -B "$build_dir" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DLOTTO_BENCHMARKS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"
cd "$build_dir"
cpack -G DEB
