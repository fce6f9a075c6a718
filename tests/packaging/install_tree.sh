#!/usr/bin/env bash
# install_tree.sh RELEASE_DIR VERSION APP_ID WORK_DIR: what `cmake --install` puts under a
# prefix, and whether the desktop entry and the AppStream metainfo validate.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
release_dir=$1
version=$2
app_id=$3
prefix=$4/prefix

rm -rf "$prefix"
cmake --install "$release_dir" --prefix "$prefix" >/dev/null

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
for file in bin/lotto share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/scalable/apps/lotto.svg share/man/man1/lotto.1.gz; do
    [ -f "$prefix/$file" ] || fail "expected $file under the prefix; it is not there"
done
# Debian's copyright file and changelog are the .deb's alone: a distribution writes its own.
for file in share/doc/lotto/copyright share/doc/lotto/changelog.gz; do
    [ ! -e "$prefix/$file" ] || fail "expected $file in the .deb only; a plain install put it under the prefix"
done
[ -x "$prefix/bin/lotto" ] || fail "expected bin/lotto to be executable"
# Installed, it finds its libraries where the system keeps them: a run-time search path of its
# own would put its folder, or a build tree, before them.
search_path=$(readelf --dynamic "$prefix/bin/lotto" | grep -E '\((RPATH|RUNPATH)\)' || true)
[ -z "$search_path" ] || fail "expected the installed bin/lotto to have no run-time search path; it has: $search_path"

# Each PNG must be the size its directory promises, or desktops scale the wrong one.
for size in 16 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/lotto.png
    [ -f "$png" ] || fail "expected the ${size}x$size icon at ${png#"$prefix"/}"
    file "$png" | grep -q "PNG image data, $size x $size," ||
        fail "expected ${png#"$prefix"/} to be a $size x $size PNG; file says: $(file -b "$png")"
done

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $app_id.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "expected Exec=$exec_line to name the installed bin/lotto"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "expected Icon=$icon to name the installed icon"

# validate-tree also checks that the metainfo's launchable names the installed desktop entry.
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"
# Software centres show the licence the metainfo names: the one LICENSE holds.
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "expected the metainfo to name the project's licence, MIT"

# The newest entry of the release notes is this version.
newest_release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$newest_release" = "$version" ] || fail "expected the newest release in the metainfo to be $version; it is $newest_release"
echo "installed and validated under $prefix"
