#!/usr/bin/env bash
# apt_lock.sh SOURCE_DIR HOLD_LOCK: scripts/install-packages with apt busy. apt's and dpkg's
# folders are a scratch copy (APT_CONFIG), where dpkg knows no package and the test itself holds
# the lock: the machine's own apt is never touched. Released in time, the wait goes on; held
# on, install-packages stops, saying who holds it and what to do, before running apt.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"
source_dir=$1
hold_lock=$2

scratch=$(mktemp -d "${TMPDIR:-/tmp}/lotto-apt-lock.XXXXXX")
holder_pid=
cleanup()
{
    if [ -n "$holder_pid" ]; then
        kill "$holder_pid" 2>/dev/null || true
        wait "$holder_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -p "$scratch/dpkg" "$scratch/lists" "$scratch/archives"
touch "$scratch/dpkg/status"
cat >"$scratch/apt.conf" <<CONF
Dir::State::status "$scratch/dpkg/status";
Dir::State::lists "$scratch/lists/";
Dir::Cache::archives "$scratch/archives/";
CONF
export APT_CONFIG=$scratch/apt.conf
lock=$scratch/dpkg/lock-frontend

# hold SECONDS: the test's lock on dpkg's front-end lock, as apt takes it.
hold()
{
    "$hold_lock" "$lock" "$1" >"$scratch/holder.out" &
    holder_pid=$!
    within 5 grep -q held "$scratch/holder.out" || fail "expected hold_lock to take $lock"
}

[ "$(apt-config shell s Dir::State::status/f)" = "s='$scratch/dpkg/status'" ] ||
    fail "expected apt to take its folders from $APT_CONFIG"

# Nobody holds it: no wait, not a word.
output=$(LOTTO_APT_WAIT=5 "$source_dir/scripts/wait-for-apt") || fail "expected wait-for-apt to go on at once; it failed"
[ -z "$output" ] || fail "expected wait-for-apt to say nothing when apt is free; it said: $output"

# Released after 3 s: it says what it waits for and goes on once the lock is free, not before.
hold 3
started=$SECONDS
output=$(LOTTO_APT_WAIT=30 "$source_dir/scripts/wait-for-apt" 2>&1) || fail "expected the wait to go on once the lock is free; it said: $output"
((SECONDS - started >= 2)) || fail "expected the wait to last until the lock was free; it took $((SECONDS - started)) s: $output"
grep -qF "Waiting for apt's lock $lock, held by process $holder_pid ($hold_lock $lock 3)" <<<"$output" ||
    fail "expected the wait to name the lock and its holder; it said: $output"
grep -qF "going on" <<<"$output" || fail "expected the wait to say that it goes on; it said: $output"
wait "$holder_pid"
holder_pid=

# Held for longer than install-packages waits: it stops, names the holder and what to do, and
# leaves apt alone.
if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
    echo "SKIP: install-packages needs root or sudo before it waits"
    exit 77
fi
hold 60
status=0
output=$(LOTTO_APT_WAIT=2 "$source_dir/scripts/install-packages" start 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "expected install-packages to stop with status 1 while the lock is held; status $status: $output"
grep -qF "apt's lock $lock is still held after 2 s, by process $holder_pid ($hold_lock $lock 60)." <<<"$output" ||
    fail "expected install-packages to name the lock and its holder; it said: $output"
grep -qF "Let it finish" <<<"$output" || fail "expected install-packages to say what to do; it said: $output"
! grep -q "Reading package lists" <<<"$output" || fail "expected apt not to run while the lock is held; it did: $output"
echo "waited for a lock released after 3 s, and stopped on one held on: $(tail -n 1 <<<"$output")"
