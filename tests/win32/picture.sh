#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# picture.sh LOTTO_EXE HOST_TOOLS RENDERINGS: the main window's picture on the screen at the
# session's DPI, against the build's renderings (the folder RENDERINGS, background-100.png and up).
# Widened and made taller, the window shows the picture over its layout pixels, no more and
# no less (825 x 600 device pixels at 144 dpi), and the background colour beyond. Where a
# rendering has the session's scale, the picture is that rendering pixel for pixel, wherever no
# control lies, so that at 96 dpi it is what it always was, and at 192 an edge goes from one
# colour to the other between two device pixels. Between scales (120 dpi) it is the next larger
# rendering scaled down.
source "$(dirname "$0")/lotto_exe.sh"
renderings=$1
start_lotto
main=$window
xdotool windowsize --sync "$main" "$((620 * dpi / 96))" "$((560 * dpi / 96))"
park_pointer
shot=$session_dir/main.png
photograph_window "$main" "$shot"

# The picture's device pixels, as the program rounds its layout pixels at the DPI.
read -r picture_width picture_height <<<"${picture_size/x/ }"
width=$(((picture_width * 15 * dpi + 720) / 1440)) height=$(((picture_height * 15 * dpi + 720) / 1440))
for y in $(seq 0 7 $((560 * dpi / 96 - 1))); do
    [ "$(pixel_at "$shot" "$width" "$y")" = "$main_colour" ] ||
        fail "expected the background colour right of the picture's $width columns, at $width,$y; it is $(pixel_at "$shot" "$width" "$y")"
    ((y >= height)) || [ "$(pixel_at "$shot" $((width - 1)) "$y")" != "$main_colour" ] ||
        fail "expected the picture in its last column, at $((width - 1)),$y; it is the background colour"
done
for x in $(seq 0 7 $((width - 1))); do
    [ "$(pixel_at "$shot" "$x" "$height")" = "$main_colour" ] ||
        fail "expected the background colour below the picture's $height rows, at $x,$height; it is $(pixel_at "$shot" "$x" "$height")"
    [ "$(pixel_at "$shot" "$x" $((height - 1)))" != "$main_colour" ] ||
        fail "expected the picture in its last row, at $x,$((height - 1)); it is the background colour"
done

# Where no control lies, in layout pixels: above Label1, right of the boxes and buttons, and
# below "END Lotto".
areas=("${picture_width}x24+0+0" "120x${picture_height}+430+0" "${picture_width}x40+0+$((picture_height - 40))")
# at_scale AREA: AREA in device pixels.
at_scale()
{
    local w h x y
    IFS='x+' read -r w h x y <<<"$1"
    echo "$((w * dpi / 96))x$((h * dpi / 96))+$((x * dpi / 96))+$((y * dpi / 96))"
}
percent=$((dpi * 100 / 96))
rendering=$session_dir/rendering.png # a copy: pixel_at writes beside it
if cp "$renderings/background-$percent.png" "$rendering" 2>/dev/null; then
    for area in "${areas[@]}"; do
        area=$(at_scale "$area")
        differing=$(compare -metric AE "${shot}[$area]" "${rendering}[$area]" null: 2>&1) ||
            fail "expected the $percent % rendering pixel for pixel across $area; $differing pixels differ"
    done
else
    # Scaled down by the system's own smoothing, not ImageMagick's: alike, not the same. Which
    # rendering a DPI takes, the unit tests tell (windows_test.cpp).
    larger=$renderings/background-150.png
    expected=$session_dir/expected.png
    convert "$larger" -resize "${width}x${height}!" "$expected"
    for area in "${areas[@]}"; do
        area=$(at_scale "$area")
        psnr=$(compare -metric PSNR "${shot}[$area]" "${expected}[$area]" null: 2>&1) || true
        awk -v psnr="$psnr" 'BEGIN { exit !(psnr >= 30) }' ||
            fail "expected $(basename "$larger") scaled down across $area, to a peak signal-to-noise ratio of 30 dB; it is $psnr dB"
    done
fi

# At 192 dpi, the edges of a dot of radius 3 at 250,140, on the row and the column through its
# centre: teal up to the last device pixel outside, pale green from the first inside, as in the
# 200 % rendering; the 100 % rendering stretched would spread each edge over several pixels.
[ "$dpi" -eq 192 ] || exit 0
# near COLOUR FLAT: each channel of COLOUR within 10 of FLAT's (where the curve of the dot
# leaves a sliver of teal in a pixel).
near()
{
    local r g b fr fg fb
    IFS='(,)' read -r _ r g b <<<"$1"
    IFS='(,)' read -r _ fr fg fb <<<"$2"
    (((r - fr) ** 2 <= 100 && (g - fg) ** 2 <= 100 && (b - fb) ** 2 <= 100))
}
teal="srgb(31,158,154)" mint="srgb(184,240,176)"
# Each edge: its last pixel of teal, and the step one pixel inwards.
for edge in "493 280 1 0" "500 273 0 1"; do
    read -r x y dx dy <<<"$edge"
    for i in -3 -2 -1 0 1 2 3 4; do
        at_x=$((x + i * dx)) at_y=$((y + i * dy))
        seen=$(pixel_at "$shot" "$at_x" "$at_y")
        flat=$teal
        ((i <= 0)) || flat=$mint
        near "$seen" "$flat" || fail "expected $flat, within 10, at $at_x,$at_y of the dot's edge; it is $seen"
        [ "$seen" = "$(pixel_at "$rendering" "$at_x" "$at_y")" ] ||
            fail "expected the 200 % rendering's $(pixel_at "$rendering" "$at_x" "$at_y") at $at_x,$at_y; it is $seen"
    done
done
