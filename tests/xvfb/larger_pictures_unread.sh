#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# larger_pictures_unread.sh LOTTO: at 100 %, with the main window up and painted, not one page of
# the larger renderings compiled into lotto is resident: nothing read them, and nothing read
# beside them made the kernel map them in.
source "$(dirname "$0")/xvfb_session.sh"
lotto=$1
read -r offset size < <(readelf -S -W "$lotto" | awk '$2 == ".lotto_background_larger" { print $5, $6 }')
[ -n "$offset" ] || fail "expected a section .lotto_background_larger in $lotto"
first=$((16#$offset))
last=$((first + 16#$size))
start_session "$lotto"
sleep 0.5 # the first frame is painted

# The section's own pages, each resident or not as the kernel's page map tells (bit 63 of a
# page's entry: present), wherever the linker put it: in a segment of its own, or in one with
# .rodata before it, whose pages the window's pictures make resident.
cp "/proc/$lotto_pid/maps" "$session_dir/maps"
file=$(readlink -f "$lotto")
page=$(getconf PAGESIZE)
resident=0
while read -r range _ offset _ _ path; do
    [ "$path" = "$file" ] || continue
    map_start=$((16#${range%-*})) map_end=$((16#${range#*-})) map_offset=$((16#$offset))
    from=$((first > map_offset ? first : map_offset))
    to=$((map_offset + map_end - map_start < last ? map_offset + map_end - map_start : last))
    ((from < to)) || continue
    first_page=$(((map_start + from - map_offset) / page))
    pages=$(((map_start + to - map_offset - 1) / page - first_page + 1))
    present=$(dd if="/proc/$lotto_pid/pagemap" iflag=skip_bytes skip=$((first_page * 8)) bs=$((pages * 8)) count=1         2>/dev/null | od -An -v -tx8 -w8 | grep -c '^ *[89a-f]' || true)
    resident=$((resident + present * page / 1024))
done <"$session_dir/maps"
[ "$resident" -eq 0 ] || fail "expected no page of the larger renderings resident at 100 %; $resident kB are"
