#!/bin/sh
# ./test and ./run started by a user who is not root while a package is missing: they name what
# is missing and the one command that installs it (through sudo where there is one), and end
# before building, without asking apt for anything. Run as root, the check runs as nobody.
#   missing_packages.sh <source folder>
set -eu
packages=$1/tools/setup/packages.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

as=
[ "$(id -u)" = 0 ] && as="runuser -u nobody --"
# A sudo of its own on the path; it is never run.
mkdir "$work/sudo"
printf '#!/bin/sh\necho "sudo ran" >&2\nexit 1\n' >"$work/sudo/sudo"
chmod 755 "$work/sudo/sudo"

check() { # PATH, the expected advice
  status=0
  $as env PATH="$1" bash -c 'set -e; source "$0"; install_missing_packages dpkg tarnwick-no-such-package; echo "went on"' \
    "$packages" >"$work/out" 2>&1 || status=$?
  [ "$status" = 1 ] || fail "status $status: $(cat "$work/out")"
  grep -qxF "Missing packages: tarnwick-no-such-package" "$work/out" || fail "the missing package is not named: $(cat "$work/out")"
  grep -qxF "$2" "$work/out" || fail "no \"$2\" in: $(cat "$work/out")"
  [ "$(wc -l <"$work/out")" = 2 ] || fail "more was said: $(cat "$work/out")"
}
check "$work/sudo:/usr/bin:/bin" "Install them with: sudo apt-get install --no-install-recommends tarnwick-no-such-package"
if ! PATH=/usr/bin:/bin command -v sudo >/dev/null 2>&1; then
  check "/usr/bin:/bin" "Install them as root with: apt-get install --no-install-recommends tarnwick-no-such-package"
fi
echo "ok"
