# shellcheck shell=bash source-path=SCRIPTDIR
# Sourced by the shell tests that look at windows on an X server ($DISPLAY): how they find
# windows by title, measure them and photograph them.

# The ids of the windows titled exactly $1, in the server's tree of windows. A window that goes
# while the tree is read makes xwininfo complain; the next look finds the tree without it.
windows_titled()
{
    xwininfo -root -tree 2>/dev/null | awk -v title="\"$1\":" \
        '$1 ~ /^0x/ { rest = substr($0, index($0, $1) + length($1) + 1); if (index(rest, title) == 1) print $1 }'
}

# What a failure message shows of the screen: every titled window with its size.
windows_seen()
{
    local seen
    seen=$(xwininfo -root -tree | sed -n 's/^ *0x[0-9a-f]* \("[^"]*"\): ([^)]*) *\([0-9x]*\).*/\1 \2/p' | paste -sd ',')
    echo "${seen:-no window}"
}

map_state() { xwininfo -id "$1" 2>/dev/null | sed -n 's/^ *Map State: //p'; }
client_size() { xwininfo -id "$1" 2>/dev/null | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }'; }

viewable_window_titled()
{
    local id
    for id in $(windows_titled "$1"); do
        if [ "$(map_state "$id")" = IsViewable ]; then
            window=$id
            return 0
        fi
    done
    return 1
}

no_window_titled() { [ -z "$(windows_titled "$1")" ]; }

# photograph FILE: the whole screen.
photograph() { import -window root "$1"; }

# crop SHOT WINDOW FILE: the client area of WINDOW, cut out of a photograph of the screen.
crop()
{
    local x y
    x=$(xwininfo -id "$2" | sed -n 's/^ *Absolute upper-left X: *//p')
    y=$(xwininfo -id "$2" | sed -n 's/^ *Absolute upper-left Y: *//p')
    convert "$1" -crop "$(client_size "$2")+$x+$y" +repage "$3"
}

# photograph_window WINDOW FILE: the client area of WINDOW as the screen shows it once it has
# settled, since a window paints when it gets to it: half a second on, the same in two
# photographs in a row, a tenth of a second apart (for ten seconds at the most).
photograph_window()
{
    local screen=$2.screen.png before=$2.before.png tries
    sleep 0.5
    photograph "$screen"
    crop "$screen" "$1" "$2"
    for ((tries = 0; tries < 50; ++tries)); do
        mv "$2" "$before"
        sleep 0.1
        photograph "$screen"
        crop "$screen" "$1" "$2"
        ! compare -metric AE "$2" "$before" null: 2>/dev/null || break
    done
    rm -f "$screen" "$before"
}
