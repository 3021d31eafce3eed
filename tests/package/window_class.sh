#!/bin/sh
# The program's window, on a private virtual display under its own home and XDG folders, carries
# the window class the desktop entry names (StartupWMClass), so that a taskbar shows it under the
# entry's name and icon. Skipped (status 77) without Xvfb or xwininfo.
#   window_class.sh <program> <desktop-entry-text program>
set -eu
# Each wait below ends at the tests' bound on a hang, counted in its pauses.
. "$(dirname "$0")/../support/wait_bound.sh"
bound=$(tw_wait_bound)
program=$1
entry_text=$2
command -v Xvfb >/dev/null && command -v xwininfo >/dev/null || { echo "skipped: no Xvfb or xwininfo"; exit 77; }

work=$(mktemp -d)
display_pid=
app_pid=
finish() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir -m 700 "$work/home" "$work/run"

wanted=$("$entry_text" | sed -n 's/^StartupWMClass=//p')
[ -n "$wanted" ] || fail "the desktop entry names no window class"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
display_pid=$!
for _ in $(seq $((bound * 10))); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "the virtual display did not start: $(cat "$work/xvfb.log")"
display=":$(head -n 1 "$work/display")"

env -i PATH="$PATH" HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" \
  XDG_RUNTIME_DIR="$work/run" DISPLAY="$display" "$program" >"$work/app.log" 2>&1 &
app_pid=$!
# The top-level window of the manager and its class, as xwininfo lists them: ("instance" "Class").
class=
for _ in $(seq $((bound * 10))); do
  class=$(DISPLAY="$display" xwininfo -root -tree 2>/dev/null |
          sed -n 's/^ *0x[0-9a-f]* "Tarnwick Manager": ("[^"]*" "\([^"]*\)").*/\1/p' | head -n 1)
  [ -n "$class" ] && break
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$work/app.log")"
  sleep 0.1
done
[ -n "$class" ] || fail "no window of the program showed"
[ "$class" = "$wanted" ] || fail "the window's class is \"$class\", the desktop entry names \"$wanted\""
echo "ok: the window's class is the entry's \"$wanted\""
