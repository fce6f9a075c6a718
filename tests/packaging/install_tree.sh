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
    share/icons/hicolor/scalable/apps/lotto.svg share/doc/lotto/copyright share/doc/lotto/changelog.gz \
    share/man/man1/lotto.1.gz; do
    [ -f "$prefix/$file" ] || fail "expected $file under the prefix; it is not there"
done
[ -x "$prefix/bin/lotto" ] || fail "expected bin/lotto to be executable"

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

# The newest entries of the release notes and of the changelog are this version.
newest_release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$newest_release" = "$version" ] || fail "expected the newest release in the metainfo to be $version; it is $newest_release"
newest_change=$(gzip -dc "$prefix/share/doc/lotto/changelog.gz" | sed -n '1s/^lotto (\([^)]*\)).*/\1/p')
[ "$newest_change" = "$version" ] || fail "expected the newest changelog entry to be $version; it is $newest_change"
echo "installed and validated under $prefix"
