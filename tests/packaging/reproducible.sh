#!/usr/bin/env bash
# reproducible.sh SOURCE_DIR NPM_DIR WORK_DIR: the release (scripts/release) made twice from the
# same tree: from SOURCE_DIR as it is, where the build's time is that of the last commit, and later
# from a copy of it in a folder of another depth, under another time zone, umask and locale, with
# that time given as SOURCE_DATE_EPOCH. Every file of both, and lotto and lotto.exe as built, must
# be the same bytes; where they differ, diffoscope shows how. Then the first release: the times its
# packages carry, its SHA256SUMS, its notices (the .deb's copyright file, lotto.exe's NOTICES.txt in
# the zip and the installer, the site's notices.txt and its faces' licences) and its bill of
# materials (bill_of_materials.mjs, with the npm packages of NPM_DIR).
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/checks.sh"
source_dir=$1
npm=$2
work_dir=$3/reproducible

rm -rf "$work_dir"
mkdir -p "$work_dir"
first=$work_dir/first
second=$work_dir/second
copy=$work_dir/a/b/c/lotto

# release FOLDER LOG COMMAND...: COMMAND makes the release in FOLDER, its output in LOG.
release()
{
    local folder=$1 log=$2
    shift 2
    "$@" "$folder" >"$log" 2>&1 || fail "expected scripts/release to make a release in $folder; it wrote:"$'\n'"$(tail -n 30 "$log")"
}
release "$first" "$work_dir/first.log" "$source_dir/scripts/release"
# The version and the build's time, as the release's build has them.
setting() { sed -n "s/^set($1 \"\(.*\)\")$/\1/p" "$source_dir/build/package/CPackConfig.cmake"; }
version=$(setting CPACK_PACKAGE_VERSION)
epoch=$(setting CPACK_LOTTO_SOURCE_DATE_EPOCH)
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && last_commit=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null); then
    [ "$epoch" = "$last_commit" ] || fail "expected the build's time to be the last commit's, $last_commit; it is $epoch"
fi

# The tree as it is, committed or not, without what git ignores (the build folders); outside a git
# checkout, all but build/.
mkdir -p "$copy"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard | tar --null -T - --ignore-failed-read -cf -)
else
    tar -C "$source_dir" --exclude=./build -cf - .
fi | tar -xf - -C "$copy"
other_umask=0002
[ "$(umask)" != 0002 ] || other_umask=0022
release "$second" "$work_dir/second.log" env SOURCE_DATE_EPOCH="$epoch" TZ=GMT-14 LANG=fr_CH.UTF-8 LC_ALL=C.UTF-8 \
    LANGUAGE=fr_CH:fr bash -c "umask $other_umask && exec \"\$0\" \"\$@\"" "$copy/scripts/release"

# account A B: diffoscope's account of how files A and B differ, its first lines.
account() { diffoscope --text - --no-progress "$1" "$2" 2>&1 | head -n 150 >&2 || true; }
if ! diff -r -q "$first" "$second" >"$work_dir/differences.txt"; then
    cat "$work_dir/differences.txt" >&2
    sed -n 's/^Files \(.*\) and \(.*\) differ$/\1\t\2/p' "$work_dir/differences.txt" | while IFS=$'\t' read -r a b; do
        account "$a" "$b"
    done
    fail "expected the release built twice from the same tree to be the same bytes; diffoscope's account is above"
fi
for built in build/package/frontends/qt/lotto build/windows/frontends/win32/lotto.exe; do
    cmp -s "$source_dir/$built" "$copy/$built" || {
        account "$source_dir/$built" "$copy/$built"
        fail "expected $(basename "$built") built twice from the same tree to be the same bytes; diffoscope's account is above"
    }
done

# The times the packages carry: the build's.
stamp=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
times=$(dpkg-deb --fsys-tarfile "$first/lotto_${version}_amd64.deb" | tar -tvf - --full-time | awk '{ print $4, $5 }' | sort -u)
[ "$times" = "$stamp" ] || fail "expected every file of the .deb to carry the build's time, $stamp; they carry: $times"
times=$(cd "$first" && /usr/bin/python3 -c 'import sys, zipfile; print(*sorted({"%04d-%02d-%02d %02d:%02d:%02d" % i.date_time for i in zipfile.ZipFile(sys.argv[1]).infolist()}))' \
    "lotto-$version-windows-x86_64.zip")
zip_stamp=$(date -u -d "@$((epoch - epoch % 2))" '+%Y-%m-%d %H:%M:%S') # a zip keeps even seconds
[ "$times" = "$zip_stamp" ] || fail "expected every file of the zip to carry the build's time, $zip_stamp; they carry: $times"
created=$(TZ=UTC msiinfo suminfo "$first/lotto-$version-windows-x86_64.msi" | sed -n 's/^Created: //p')
[ "$(date -u -d "$created" '+%Y-%m-%d %H:%M:%S')" = "$stamp" ] ||
    fail "expected the installer to be made at the build's time, $stamp; its summary says $created"

(cd "$first" && sha256sum --check --quiet SHA256SUMS) || fail "expected every file of the release to match SHA256SUMS"
listed=$(cut -d ' ' -f 3 "$first/SHA256SUMS" | sort)
published=$(cd "$first" && find . -type f ! -name SHA256SUMS -printf '%P\n' | sort)
[ "$listed" = "$published" ] || fail "expected SHA256SUMS to list every file of the release; it lists:"$'\n'"$listed"

# The .deb's copyright file, in Debian's machine-readable format (deb_package.sh reads the rest).
copyright=$(dpkg-deb --fsys-tarfile "$first/lotto_${version}_amd64.deb" | tar -xOf - ./usr/share/doc/lotto/copyright)
[ "$(head -n 1 <<<"$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "expected the .deb's copyright file in Debian's machine-readable format; it begins: $(head -n 3 <<<"$copyright")"
# lotto.exe's notices, the same in the zip as in the installer.
mkdir "$work_dir/zip" "$work_dir/msi"
(cd "$work_dir/zip" && cmake -E tar xf "$first/lotto-$version-windows-x86_64.zip")
msiextract -C "$work_dir/msi" "$first/lotto-$version-windows-x86_64.msi" >/dev/null
cmp -s "$work_dir/zip/NOTICES.txt" "$work_dir/msi/Programs/Lotto 2.0/NOTICES.txt" ||
    fail "expected the installer to install the zip's NOTICES.txt"
"$here/notices_complete.py" "$work_dir/zip/NOTICES.txt" "mingw-w64 runtime" winpthreads
site=$first/lotto-$version-web
"$here/notices_complete.py" "$site/notices.txt" "emscripten runtime" musl libc++
for face in comic-neue liberation; do
    grep -qi "SIL Open Font License" "$site/fonts/$face-licence.txt" || fail "expected the faces' licence, the OFL, in fonts/$face-licence.txt"
done
node "$here/bill_of_materials.mjs" "$first" "$version" "$npm"
echo "The release $version built twice, in two folders and two settings, is the same bytes: $(wc -l <"$first/SHA256SUMS") files"
