#!/bin/sh
# Shows one scene in a real window under a private Xvfb and session bus and prints what a screen
# reader reads of it through the accessibility bus.
#   read_scene.sh SCREENRENDER SCENE [LANGUAGE]
set -eu
screenrender=$1
scene=$2
language=${3:-en}
here=$(dirname "$0")
exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" dbus-run-session -- sh -c '
  export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_SCALE_FACTOR=1
  "$0" --show "$1" --languages "$2" >/dev/null &
  shown=$!
  sleep 3
  /usr/bin/python3 "$3/read_with_atspi.py" screenrender 10 || true
  kill "$shown"
' "$screenrender" "$scene" "$language" "$here"
