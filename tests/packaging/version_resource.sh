#!/usr/bin/env bash
# version_resource.sh RESOURCES PROJECT_VERSION VERSION: the version record lotto.exe
# carries: PROJECT_VERSION (1.0.0.0) in numbers, VERSION ("1.00") in words. RESOURCES is the
# resource script, compiled as a Windows build links it and read back, or lotto.exe itself,
# whose resources are read as they are. Skipped (77) where no MinGW resource compiler is installed.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
resources=$1
project_version=$2
version=$3

windres=x86_64-w64-mingw32-windres
command -v "$windres" >/dev/null || { echo "SKIP: no $windres here"; exit 77; }
work_dir=$(mktemp -d "${TMPDIR:-/tmp}/lotto-windres.XXXXXX")
trap 'rm -rf "$work_dir"' EXIT

compiled=$resources
if [[ $resources == *.rc ]]; then
    # The host's preprocessor does: the resource includes no Windows header.
    compiled=$work_dir/lotto_rc.o
    "$windres" --preprocessor=cpp --preprocessor-arg=-DRC_INVOKED --input="$resources" \
        --output-format=coff --output="$compiled" || fail "$windres does not compile $resources"
fi
# The version record alone, up to the END at the start of a line that closes it.
record=$("$windres" --input-format=coff --input="$compiled" --output-format=rc | sed -n '/VERSIONINFO/,/^END/p')

numbers=${project_version//./, }
expected=(
    "FILEVERSION $numbers"
    "PRODUCTVERSION $numbers"
    "FILETYPE 0x1"
    "VALUE \"FileVersion\", \"$version\""
    "VALUE \"ProductVersion\", \"$version\""
    "VALUE \"ProductName\", \"Lotto 2.0\""
    "VALUE \"LegalCopyright\", \"Copyright (c) 2003 Quillfeather Softworks\""
)
for line in "${expected[@]}"; do
    grep -qxF "$line" <<<"$(sed 's/^ *//' <<<"$record")" ||
        fail "expected the compiled resource to hold: $line; it reads:"$'\n'"$record"
done
echo "$record"
