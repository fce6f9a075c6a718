#!/usr/bin/env bash
# apt_install.sh RELEASE_DIR VERSION XVFB_SESSION WORK_DIR: installs the .deb with apt on this
# machine, starts the installed lotto on Xvfb, sees its main window, and removes the package.
# Installing needs root, or sudo without a password: skipped (77) otherwise, and where a lotto
# package is installed already.
set -euo pipefail
release_dir=$1
version=$2
xvfb_session=$3
work_dir=$4

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif sudo -n true 2>/dev/null; then
    as_root=(sudo -n)
else
    echo "SKIP: installing a package needs root, or sudo without a password"
    exit 77
fi
if [ "$(dpkg-query --show --showformat='${db:Status-Status}' lotto 2>/dev/null || true)" = installed ]; then
    echo "SKIP: a lotto package is installed on this machine already; remove it to run this test"
    exit 77
fi
deb=$release_dir/lotto_${version}_$(dpkg --print-architecture).deb

# shellcheck source=../xvfb/xvfb_session.sh
source "$xvfb_session"
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
apt_options=(-y -q -o DPkg::Lock::Timeout=120)
remove_package()
{
    local status=$?
    if [ "$(dpkg-query --show --showformat='${db:Status-Status}' lotto 2>/dev/null || true)" = installed ]; then
        "${apt_get[@]}" remove "${apt_options[@]}" lotto >/dev/null ||
            echo "could not remove the lotto package again" >&2
    fi
    (exit "$status")
    end_session
}
trap remove_package EXIT

"${apt_get[@]}" install "${apt_options[@]}" --no-install-recommends "$deb" >/dev/null ||
    fail "apt-get could not install $deb"
installed=$(dpkg-query --show --showformat='${Version}' lotto)
[ "$installed" = "$version" ] || fail "expected lotto $version to be installed; dpkg has $installed"
lotto=$(command -v lotto) || fail "expected lotto on the PATH once installed"
[ "$lotto" = /usr/bin/lotto ] || fail "expected the installed lotto at /usr/bin/lotto; the PATH gives $lotto"

start_session /usr/bin/lotto
photograph "$work_dir/installed-lotto.png"
kill "$lotto_pid"
wait "$lotto_pid" || true
lotto_status=killed

"${apt_get[@]}" remove "${apt_options[@]}" lotto >/dev/null || fail "apt-get could not remove lotto"
[ ! -e /usr/bin/lotto ] || fail "expected /usr/bin/lotto to be gone once the package is removed"
echo "installed $(basename "$deb"), saw its window (photograph: $work_dir/installed-lotto.png), removed it"
