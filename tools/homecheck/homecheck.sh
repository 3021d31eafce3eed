#!/bin/sh
# Runs a command and fails when it changed anything in the home folder of whoever runs it: the
# tests must keep to homes of their own.
#
#   tools/homecheck/homecheck.sh <command> [arguments...]
#
# The command's own status is kept when it failed; otherwise the status is 1 when a file, folder
# or link in $HOME appeared, went, or changed its type or mode (a file or link also its size or
# modification time), and the changes are listed.
#
# Other programs of the same user keep caches and state in the home while the command runs (the
# accessibility bus, dconf, the window manager, a profiler, the desktop session's log): those
# places are left out. HOMECHECK_IGNORE may name more paths below $HOME (space-separated,
# relative, without a leading "./"), as caches of the build tools that run meanwhile. The user's
# own places are always watched, whatever is left out: desktop entries, the default applications,
# autostart, the manager's support and preference folders, its cache, data and state folders,
# ~/Applications and the Trash.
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
home=$(cd "$home" && pwd -P) || exit 2

others=".cache .debug .config/dconf .local/state .xsession-errors .xsession-errors.old"

# The base folders as the desktop reads them; a relative value does not count.
config=$home/.config
case ${XDG_CONFIG_HOME:-} in /*) config=$XDG_CONFIG_HOME ;; esac
data=$home/.local/share
case ${XDG_DATA_HOME:-} in /*) data=$XDG_DATA_HOME ;; esac
cache=$home/.cache
case ${XDG_CACHE_HOME:-} in /*) cache=$XDG_CACHE_HOME ;; esac
state=$home/.local/state
case ${XDG_STATE_HOME:-} in /*) state=$XDG_STATE_HOME ;; esac
# The manager's bundle identifier, as the build sets it: it names the manager's folders among
# other programs' caches and state.
bundle=app.tarnwick.manager

# Type, mode, and for all but folders size and modification time, of every entry below the
# first argument, found with the rest as find's tests; links not followed. A folder's own size
# and time change with what is made or removed in it, which shows as an entry of its own (or not
# at all, in a place left out).
entries() {
  root=$1
  shift
  find "$root" "$@" \( -printf '%y %m ' \( -type d -printf '- - %p\n' -o -printf '%s %T@ %p\n' \) \)
}

listing() {
  (
    cd "$home" || exit 1
    prune=""
    for ignored in $others ${HOMECHECK_IGNORE:-}; do
      prune="$prune -path ./$ignored -prune -o"
    done
    # shellcheck disable=SC2086
    entries . $prune -true
    for own in "$data/applications" "$config/mimeapps.list" "$config/autostart" "$data/Tarnwick" \
      "$config/Tarnwick" "$cache/$bundle" "$data/$bundle" "$state/$bundle" "$state/Tarnwick" \
      "$home/Applications" "$data/Trash"; do
      case $own in "$home"/*) own=./${own#"$home"/} ;; esac
      if [ -e "$own" ] || [ -L "$own" ]; then
        entries "$own"
      else
        echo "absent - - - $own"
      fi
    done
  ) | LC_ALL=C sort -k5 | uniq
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
