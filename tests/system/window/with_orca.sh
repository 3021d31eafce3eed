#!/bin/sh
# Runs a program on a private display with a window manager and the screen reader Orca, whose
# speech says nothing: what it would say is written, a line an utterance, to the file named to
# the program by TW_ORCA_SPEECH, and is in Orca's debug log. With TW_ORCA_KEEP set to a folder,
# both are copied there when the program ends.
#   with_orca.sh PROGRAM [ARGUMENT...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/data" "$work/config" "$work/cache" "$work/prefs" "$work/runtime"
chmod 700 "$work/runtime"
cp "$here/reader/user-settings.conf" "$work/prefs/"
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/runtime"
export TW_ORCA_LOG="$work/orca.log" TW_ORCA_SPEECH="$work/speech.txt" TW_ORCA_PREFS="$work/prefs" TW_READER_MODULES="$here/reader"
# Orca may take minutes to start on a loaded machine: the bound only ends a hang.
. "$here/../../support/wait_bound.sh"
export TW_ORCA_START_BOUND=$((15 * $(tw_wait_bound)))
dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24 -noreset" sh -c '
  set -eu
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
  openbox >/dev/null 2>&1 &
  manager=$!
  # The window manager is up once it names itself on the root window.
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    kill -0 "$manager" 2>/dev/null || { echo "openbox did not start" >&2; exit 1; }
    sleep 0.1
  done
  # The Python Orca is installed for: the one its launcher names.
  python=$(sed -n "1s/^#! *//p" "$(command -v orca)")
  PYTHONPATH="$TW_READER_MODULES" $python "$TW_READER_MODULES/run_orca.py" "$TW_ORCA_PREFS" "$TW_ORCA_LOG" >/dev/null 2>&1 &
  reader=$!
  # Orca is up once it says it is (its first words); a loaded machine may take minutes. The bound
  # only ends a hang: an Orca that ended is seen at once.
  begun=$(date +%s)
  until grep -q . "$TW_ORCA_SPEECH" 2>/dev/null; do
    if ! kill -0 "$reader" 2>/dev/null || [ $(($(date +%s) - begun)) -gt "$TW_ORCA_START_BOUND" ]; then
      echo "the screen reader did not start" >&2
      kill "$reader" "$manager" 2>/dev/null || true
      exit 1
    fi
    sleep 0.1
  done
  status=0
  "$@" || status=$?
  kill "$reader" "$manager" 2>/dev/null || true
  wait 2>/dev/null || true
  exit "$status"
' with_orca "$@" || status=$?
if [ -n "${TW_ORCA_KEEP:-}" ]; then
  mkdir -p "$TW_ORCA_KEEP"
  for kept in orca.log speech.txt; do [ -f "$work/$kept" ] && cp "$work/$kept" "$TW_ORCA_KEEP/"; done
fi
exit "${status:-0}"
