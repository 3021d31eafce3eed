#!/bin/sh
# Runs a program in a private session bus and display with the accessibility bus up, as it is
# when a screen reader runs.
#   with_reader_bus.sh PROGRAM [ARGUMENT...]
set -eu
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
  exec "$@"
' with_reader_bus "$@"
