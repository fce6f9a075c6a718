#!/usr/bin/env bash
# reproducible.sh SOURCE_DIR SITE_DIR: the site built again from the same tree, in a build folder
# of its own, is the same bytes as SITE_DIR.
set -euo pipefail
source_dir=$1
site=$2
again=$(mktemp -d)
trap 'rm -rf "$again"' EXIT
cmake -S "$source_dir" -B "$again" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/emscripten.cmake" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF >/dev/null
cmake --build "$again" --target lotto_site >/dev/null
diff -r "$site" "$again/frontends/web/site"
echo "The site built again is the same, file for file"
