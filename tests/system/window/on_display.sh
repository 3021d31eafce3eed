#!/bin/sh
# Runs a program on a private display, in a private session bus and home, with the window manager
# openbox or with none.
#   on_display.sh none|openbox PROGRAM [ARGUMENT...]
set -eu
manager=$1
shift
home=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-display-home-XXXXXX")
trap 'rm -rf "$home"' EXIT
HOME=$home XDG_CACHE_HOME=$home/.cache XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
XDG_STATE_HOME=$home/.local/state
export HOME XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME
dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24 -noreset" sh -c '
  set -eu
  manager=$1
  shift
  if [ "$manager" = openbox ]; then
    openbox >/dev/null 2>&1 &
    pid=$!
    # The manager is up once it names itself on the root window.
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
      kill -0 "$pid" 2>/dev/null || { echo "openbox did not start" >&2; exit 1; }
      sleep 0.1
    done
  fi
  status=0
  "$@" || status=$?
  [ "$manager" = openbox ] && kill "$pid" 2>/dev/null
  exit "$status"
' on_display "$manager" "$@"
