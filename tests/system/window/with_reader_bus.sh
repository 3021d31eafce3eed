#!/bin/sh
# Runs a program in a private session bus and display with the accessibility bus up, as it is
# when a screen reader runs.
#   with_reader_bus.sh PROGRAM [ARGUMENT...]
set -eu
# The bus and the services it starts (the accessibility bus, dconf) keep their files in a home of
# their own, never in the home of whoever runs the tests.
home=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-bus-home-XXXXXX")
trap 'rm -rf "$home"' EXIT
HOME=$home XDG_CACHE_HOME=$home/.cache XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
XDG_STATE_HOME=$home/.local/state
export HOME XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME
dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24 -noreset" sh -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
  exec "$@"
' with_reader_bus "$@"
