#!/usr/bin/env bash
# release_build.sh SOURCE_DIR BUILD_DIR: builds the project as it is released, once for all the
# packaging tests: a Release build without tests or benchmarks, and from it the Debian package.
# A second run only rebuilds what changed.
set -euo pipefail
source_dir=$1
build_dir=$2

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DLOTTO_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir"
cd "$build_dir"
cpack -G DEB
