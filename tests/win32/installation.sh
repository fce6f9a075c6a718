# shellcheck shell=bash source-path=SCRIPTDIR
# Sourced by the tests of the installer under wine, each run as SCRIPT LOTTO_EXE HOST_TOOLS
# BUILD_DIR VERSION INSTALLATION_REPORT [ITS OWN ARGUMENTS]: installers made from the build by
# cpack, installed and removed quietly with msiexec as a user would, and what the system then
# reports (installation_report.cpp). Whatever a test leaves installed is removed when it ends, so
# that the session's next test finds no Lotto 2.0 installed.
source "$(dirname "${BASH_SOURCE[0]}")/lotto_exe.sh"
build_dir=$1
# shellcheck disable=SC2034 # for the scripts that source this
version=$2
installation_report=$3
shift 3
upgrade_code="{914FE2B7-5419-458F-8DD6-DF4742C17420}"

# make_msi VERSION: a new build of the installer at VERSION, made by cpack; prints its path.
make_msi()
{
    local out
    out=$(mktemp -d "$session_dir/msi.XXXXXX")
    (cd "$build_dir" && cpack -G External -D CPACK_PACKAGE_VERSION="$1" -D CPACK_PACKAGE_FILE_NAME="lotto-$1-windows-x86_64" \
        -B "$out") >"$out/cpack.log" 2>&1 || fail "expected cpack to make the installer at version $1; it wrote: $(cat "$out/cpack.log")"
    echo "$out/lotto-$1-windows-x86_64.msi"
}

# msiexec OPTION MSI: Windows Installer run quietly on MSI, or on a product code; its status.
msiexec()
{
    local package=$2
    [ -f "$package" ] && package=$(winepath -w "$package")
    wine msiexec "$1" "$package" /qn >>"$session_dir/msiexec.log" 2>&1 </dev/null
}

install_msi() { msiexec /i "$1" || fail "expected msiexec /i $(basename "$1") /qn to install it; its status was $?"; }
remove_msi() { msiexec /x "$1" || fail "expected msiexec /x $(basename "$1") /qn to remove it; its status was $?"; }

# read_report: what the system reports of Lotto 2.0, in $report, one tab-separated line a thing.
read_report()
{
    report=$(wine "$installation_report" "$upgrade_code" 2>&1 </dev/null | tr -d '\r') ||
        fail "expected installation_report to read the system; it wrote: $report"
}
# lines KIND: the lines of the report about KIND (entry, product, shortcut, settings, programs).
lines() { awk -F '\t' -v kind="$1" '$1 == kind' <<<"$report"; }
count() { lines "$1" | grep -c . || true; }

# The user's programs folder, and Lotto's in it, as Windows and Linux name them.
read_report
programs=$(lines programs | cut -f 2)
install_folder="$programs\\Lotto 2.0"
install_folder_here=$(realpath -m "$(winepath -u "$install_folder")") # through the prefix's drive_c

# expect_nothing_installed WHEN: no entry, product, shortcut, settings key or file of Lotto 2.0.
expect_nothing_installed()
{
    read_report
    local left
    left=$(grep -v '^programs' <<<"$report" || true)
    [ -z "$left" ] || fail "expected nothing of Lotto 2.0 $1; the system reports:"$'\n'"$left"
    [ ! -e "$install_folder_here" ] || fail "expected no $install_folder $1; it holds: $(ls -A "$install_folder_here")"
}

remove_what_is_left()
{
    local product
    read_report
    for product in $(lines product | cut -f 2); do
        msiexec /x "$product"
    done
}
trap 'status=$?; remove_what_is_left; (exit $status); end_session' EXIT
