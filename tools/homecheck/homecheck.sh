#!/bin/sh
# Runs a command and fails when it changed anything in the home folder of whoever runs it: the
# tests must keep to homes of their own.
#
#   tools/homecheck/homecheck.sh <command> [arguments...]
#
# The command's own status is kept when it failed; otherwise the status is 1 when a file, folder
# or link in $HOME appeared, went, or changed its size, modification time, type or mode, and the
# changes are listed. HOMECHECK_IGNORE may name paths below $HOME (space-separated, relative,
# without a leading "./") to leave out, as caches of the build tools that run meanwhile.
set -u
if [ $# -eq 0 ]; then
  echo "usage: $0 <command> [arguments...]" >&2
  exit 2
fi
home=${HOME:-}
if [ -z "$home" ] || [ ! -d "$home" ]; then
  echo "homecheck: no home folder to watch (HOME='$home')" >&2
  exit 2
fi

listing() {
  (
    cd "$home" || exit 1
    prune=""
    for ignored in ${HOMECHECK_IGNORE:-}; do
      prune="$prune -path ./$ignored -prune -o"
    done
    # Type, mode, size and modification time of every entry, links not followed.
    # shellcheck disable=SC2086
    find . $prune -printf '%y %m %s %T@ %p\n' | LC_ALL=C sort -k5
  )
}

before=$(mktemp) || exit 2
after=$(mktemp) || exit 2
trap 'rm -f "$before" "$after"' EXIT
listing >"$before"
"$@"
status=$?
listing >"$after"
if ! cmp -s "$before" "$after"; then
  echo "homecheck: the command changed $home:" >&2
  diff "$before" "$after" | grep '^[<>]' | sed 's/^</  before:/; s/^>/  after: /' >&2
  [ $status -ne 0 ] || status=1
fi
exit $status
