#!/usr/bin/env bash
# Counts what each step of a "Draw ALL" click and of a "Help/About" then "Main" round trip asks
# of wine, in lotto.exe and in the bare window, from steps.exe's marked run under wine's traces
# in a wine session of its own at 96 dpi (tests/harness/wine_session.sh): calls to wineserver
# (its trace of requests), messages handled (wine's message channel) and fonts selected into a
# device context (wine's font channel); then the requests where the two differ, by name. Each figure is the mean
# over the marked turns after the first three, of the thread that shows the windows.
#
#   bench/win32/count_steps.sh [BUILD_DIR]   a built Windows build folder (default build/windows)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$here/build/windows}" && pwd)
steps=$build/bench/win32/steps.exe
[ -f "$steps" ] || { echo "expected $steps: build the windows preset first" >&2; exit 2; }

# shellcheck source=tests/harness/wine_session.sh
source "$here/tests/harness/wine_session.sh"
work=$(mktemp -d)
trap 'stop_wine_session "$work/session"; rm -rf "$work"' EXIT
start_wine_session "$work/session" 96 "$build/tools"
enter_wine_session "$work/session"

# The session's wineserver gives way to one that traces every request, for the first run.
wineserver -k
wineserver -w
wineserver -f -d1 2>"$work/server.log" &
server=$!
wine "$steps" marks >/dev/null 2>&1
wineserver -k
wait "$server" || true
wineserver -p
WINEDEBUG=+atom,+message,+font wine "$steps" marks 2>"$work/client.log" >/dev/null

awk -v skip=3 '
    # A marker: the thread that made it is the one that shows the windows.
    /add_atom\( name=L"step / || /RtlAddAtomToAtomTable .* L"step / {
        match($0, /L"step [a-z ]*"/)
        step = substr($0, RSTART + 7, RLENGTH - 8)
        thread = substr($1, 1, 4)
        log_ = FILENAME ~ /server/ ? "server" : "client"
        if (log_ != last_log || step != last_step) turns[log_, step]++
        last_log = log_; last_step = step
        next
    }
    substr($1, 1, 4) != thread || step == "" || step == "between" { next }
    { log_ = FILENAME ~ /server/ ? "server" : "client" }
    turns[log_, step] <= skip { next }
    log_ == "server" && $2 ~ /^[a-z_]+\($/ {
        requests[step]++
        name = $2; sub(/\($/, "", name); names[name] = 1
        split(step, side, " "); byName[side[2] == "click" ? "click" : "round-trip", side[1], name]++
    }
    log_ == "client" && /:spy_enter_message / { messages[step]++ }
    log_ == "client" && /:font_SelectFont L"/ { fonts[step]++ }
    END {
        printf "%-12s %16s %10s %16s\n", "step", "server requests", "messages", "fonts selected"
        split("ours click,bare click,ours help,bare help,ours main,bare main", order, ",")
        for (i = 1; i <= 6; i++) {
            s = order[i]
            printf "%-12s %16.1f %10.1f %16.1f\n", s, requests[s] / (turns["server", s] - skip),
                messages[s] / (turns["client", s] - skip), fonts[s] / (turns["client", s] - skip)
        }
        n = turns["server", "ours click"] - skip
        print "\nserver requests by name where ours and the bare window differ (ours less bare):"
        for (name in names)
            for (k = 1; k <= 2; k++) {
                what = k == 1 ? "click" : "round-trip"
                d = (byName[what, "ours", name] - byName[what, "bare", name]) / n
                if (d != 0) printf "  %-11s %-28s %+7.1f\n", what, name, d | "sort -k1,1 -k3,3gr"
            }
    }' "$work/server.log" "$work/client.log"
