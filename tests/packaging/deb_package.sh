#!/usr/bin/env bash
# deb_package.sh RELEASE_DIR VERSION APP_ID LICENSE CHANGELOG WORK_DIR: the .deb's fields, its
# dependencies against the libraries its binary loads, its files, its changelog, whose newest entry
# is also CHANGELOG.md's, its copyright file, and lintian's verdict.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
release_dir=$1
version=$2
app_id=$3
license_file=$4
changelog_md=$5
work_dir=$6/deb

arch=$(dpkg --print-architecture)
deb=$release_dir/lotto_${version}_$arch.deb
[ -f "$deb" ] || fail "expected the package at $deb; it is not there"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = lotto ] || fail "expected package name lotto, got $(field Package)"
[ "$(field Version)" = "$version" ] || fail "expected version $version, got $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "expected architecture $arch, got $(field Architecture)"

# Every library the binary names must come with a dependency on the package that holds it,
# and what it loads only at run time, the fonts and the platform plugin, too.
depends=$(field Depends)
depends_on()
{
    [[ ", $depends," == *", $1"[\ ,]* ]] || fail "expected Depends to name $1; it is: $depends"
}
rm -rf "$work_dir"
mkdir -p "$work_dir"
dpkg-deb --extract "$deb" "$work_dir"
multiarch=$(dpkg-architecture --query DEB_HOST_MULTIARCH)
for library in $(readelf --dynamic "$work_dir/usr/bin/lotto" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    holder=$(dpkg --search "*/$multiarch/$library" 2>/dev/null |
        awk -F': ' -v tail="/$multiarch/$library" \
            'substr($2, length($2) - length(tail) + 1) == tail { sub(/:.*/, "", $1); print $1; exit }')
    [ -n "$holder" ] || fail "expected an installed package to hold $library"
    depends_on "$holder"
done
for runtime in fonts-comic-neue fonts-liberation2 qt6-qpa-plugins; do
    depends_on "$runtime"
done

for file in usr/bin/lotto usr/share/applications/$app_id.desktop usr/share/icons/hicolor/48x48/apps/lotto.png \
    usr/share/doc/lotto/copyright usr/share/doc/lotto/changelog.gz; do
    [ -f "$work_dir/$file" ] || fail "expected /$file in the package"
done
changelog=$(gzip -dc "$work_dir/usr/share/doc/lotto/changelog.gz")
newest_change=$(sed -n '1s/^lotto (\([^)]*\)).*/\1/p' <<<"$changelog")
[ "$newest_change" = "$version" ] || fail "expected the newest changelog entry to be $version; it is $newest_change"
# The project's CHANGELOG.md is headed by the versions the packages carry, with their dates.
released=$(date -u -d "$(sed -n 's/^ -- .*>  //p' <<<"$changelog" | head -n 1)" +%F)
heading=$(grep -m 1 '^## ' "$changelog_md")
[ "$heading" = "## $version ($released)" ] ||
    fail "expected CHANGELOG.md's newest section to be \"## $version ($released)\", as the package's; it is \"$heading\""
! grep -v '^## [0-9][0-9.]* ([0-9-]*)$' <(grep '^## ' "$changelog_md") ||
    fail "expected every section of CHANGELOG.md to be a version with its date"

# The copyright file in Debian's machine-readable format: every file under the MIT licence,
# whose terms are LICENSE's, folded into a field.
copyright=$work_dir/usr/share/doc/lotto/copyright
for line in 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' 'Files: *' \
    'Copyright: 2003 Quillfeather Softworks' 'License: MIT'; do
    grep -qxF "$line" "$copyright" || fail "expected the line \"$line\" in the copyright file; it reads:"$'\n'"$(cat "$copyright")"
done
terms=$(sed -n '/^License: MIT$/,$p' "$copyright" | sed -n '2,$s/^ \.\{0,1\}//p')
license=$(sed -n '/^Permission is hereby granted/,$p' "$license_file")
[ "$terms" = "$license" ] || fail "expected the licence terms in the copyright file to be those of LICENSE; they are:"$'\n'"$terms"

lintian_report=$(lintian --fail-on error,warning --display-info "$deb") ||
    fail "lintian finds errors or warnings in $(basename "$deb"):"$'\n'"$lintian_report"
! grep -i copyright <<<"$lintian_report" || fail "expected lintian to find nothing to say about the copyright file"
echo "$(basename "$deb"): Depends: $depends"
