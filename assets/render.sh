#!/usr/bin/env bash
# Renders background.png and the hicolor app icons from the SVG sources in this folder. The build
# renders the background itself, at each scale (CMakeLists.txt); background.png is the 100 %
# rendering as last looked at, which the tests hold the build's own to: render it again here when
# the SVG changes.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

optimise() { convert "$1" -strip -define png:compression-level=9 "PNG32:$1"; }

rsvg-convert background.svg -o background.tmp.png # at the SVG's own width and height
convert background.tmp.png -background '#1f9e9a' -alpha remove -alpha off \
  -strip -define png:compression-level=9 PNG24:background.png
rm -f background.tmp.png

for n in 16 32 48 64 128 256; do
  dir="icons/hicolor/${n}x${n}/apps"
  mkdir -p "$dir"
  rsvg-convert -w "$n" -h "$n" icon.svg -o "$dir/lotto.png"
  optimise "$dir/lotto.png"
done
