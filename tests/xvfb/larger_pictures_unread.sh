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

# The resident kilobytes of lotto's mappings that hold part of the section. Read at once: the
# kernel walks every mapping's pages again for each small read the shell would make.
cp "/proc/$lotto_pid/smaps" "$session_dir/smaps"
file=$(readlink -f "$lotto")
resident=0
holds=0
while read -r range second offset _ _ path; do
    if [[ $range == *-* ]]; then
        holds=0
        if [ "$path" = "$file" ]; then
            start=$((16#$offset))
            end=$((start + 16#${range#*-} - 16#${range%-*}))
            ((start < last && end > first)) && holds=1
        fi
    elif [ "$range" = Rss: ] && [ "$holds" = 1 ]; then
        resident=$((resident + second))
    fi
done <"$session_dir/smaps"
[ "$resident" -eq 0 ] || fail "expected no page of the larger renderings resident at 100 %; $resident kB are"
