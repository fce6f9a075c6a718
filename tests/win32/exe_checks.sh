#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# exe_checks.sh LOTTO_EXE: lotto.exe stands alone on any 64-bit Windows 10 or 11: an x86-64 GUI
# program (no console) of less than 1 MB, importing only DLLs that every such Windows has, with
# the icon in every size the shell and the frames take, the picture at 100, 150 and 200 %, and a
# manifest that asks for per-monitor DPI awareness (v2) and version 6 of the common controls.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
exe=$1
objdump=x86_64-w64-mingw32-objdump
windres=x86_64-w64-mingw32-windres

headers=$("$objdump" -p "$exe")
grep -q "file format pei-x86-64" <<<"$headers" || fail "expected an x86-64 Windows program; objdump says: $(head -3 <<<"$headers")"
grep -qE "^Subsystem[[:space:]]+00000002" <<<"$headers" ||
    fail "expected the GUI subsystem (2); it is: $(grep '^Subsystem' <<<"$headers")"

# Sections at whole pages in the file, as in memory: wine maps such a program rather than reading
# it in whole, and the renderings of the picture that no window shows stay on disk.
grep -qE "^FileAlignment[[:space:]]+00001000" <<<"$headers" ||
    fail "expected the sections at whole pages of the file (FileAlignment 00001000); it is: $(grep '^FileAlignment' <<<"$headers")"

size=$(stat -c %s "$exe")
[ "$size" -lt 1000000 ] || fail "expected lotto.exe under 1 MB; it has $size bytes"
echo "lotto.exe: $size bytes"

# Windows' own, on every Windows 10 and 11. The C and C++ runtimes, libgcc and winpthreads are
# linked in; a DLL of theirs here means a system without them cannot start lotto.exe.
allowed="KERNEL32.dll USER32.dll GDI32.dll COMCTL32.dll msvcrt.dll"
imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
[ -n "$imports" ] || fail "expected objdump to list the DLLs lotto.exe imports; it lists none"
for dll in $imports; do
    [[ " $allowed " == *" $dll "* ]] || fail "expected imports from Windows' own DLLs alone ($allowed); lotto.exe imports $dll"
done
echo "imports: $(paste -sd ' ' <<<"$imports")"

resources=$("$windres" --input="$exe" --output-format=rc)
# The icon group: 16 to 256 pixels (0 stands for 256).
for side in '\020' '\040' '\060' '\100' '\200' '\000'; do
    grep -qF "\"$side$side\\000\\000\", 1, 32" <<<"$resources" ||
        fail "expected an icon of side $side (octal) in 32-bit colour in lotto.exe's icon group"
done
# The picture's renderings, each numbered by its scale in per cent: QOI ("qoif"), then its width
# and height, all three as windres prints the picture's first 32-bit words.
while read -r percent width height; do
    picture=$(sed -n "/^$percent RCDATA/,/^END/p" <<<"$resources")
    [[ $picture == *"BEGIN"*"0x66696f71L, $width, $height,"* ]] ||
        fail "expected the $percent % rendering of the picture as QOI in resource $percent, its size words $width and $height"
done <<'RENDERINGS'
100 0x26020000L 0x90010000L
150 0x39030000L 0x58020000L
200 0x4c040000L 0x20030000L
RENDERINGS
manifest=$(strings "$exe" | sed -n '/<assembly/,/<\/assembly>/p')
for wanted in '>PerMonitorV2<' 'true/pm' 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'; do
    grep -qF "$wanted" <<<"$manifest" || fail "expected the manifest to hold $wanted; it reads:"$'\n'"$manifest"
done
