#!/usr/bin/env bash
# Builds the web preset and measures the site against a bare static page with the same form,
# faces and picture and no WebAssembly (bare.html, which the build fills in from the tables), side
# by side in one run in headless Chromium, both served by the site's own server on 127.0.0.1: the
# first paint that shows every control, cold and warm, interleaved; a "Draw ALL" click; a slow phone's first visit, its first paint and how
# soon a press of "Draw ALL" takes effect; the brotli size of what the first paint needs.
# Prints one table; exits with status 1 when a target is missed (bench/web/measure.py).
#
#   bench/web/run.sh                  builds build/web through scripts/build, then measures
#   ROUNDS=N bench/web/run.sh         first paints of each page, cold and warm (default 20, at least 20)
#   PHONE_ROUNDS=N bench/web/run.sh   the phone's first visits of each page (default 10, at least 5)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
rounds=${ROUNDS:-20}
phone_rounds=${PHONE_ROUNDS:-10}
[ "$rounds" -ge 20 ] 2>/dev/null || { echo "ROUNDS must be a number of at least 20" >&2; exit 2; }
[ "$phone_rounds" -ge 5 ] 2>/dev/null || { echo "PHONE_ROUNDS must be a number of at least 5" >&2; exit 2; }
"$here/scripts/build" web >/dev/null
web=$here/build/web/frontends/web
/usr/bin/python3 "$here/bench/web/measure.py" "$web/site" "$web/bare" "$rounds" "$phone_rounds"
