#!/usr/bin/env bash
# The command ./run prints to start a stand-in Illustrator by hand runs it inside the demo, from a
# plain shell whose home and temporary folder are elsewhere: the stand-in hears the demo's session
# bus and writes nothing into that home or temporary folder; and the demo's end finds the stand-in
# by the process number it noted and ends it.
#   standin_by_hand.sh <standin program> <tools/demo/session.sh>
set -euo pipefail
standin=$1
session=$2
work=$(mktemp -d)
bus=
standin_pid=
cleanup() {
  [[ -z "$standin_pid" ]] || kill "$standin_pid" 2>/dev/null || true
  [[ -z "$bus" ]] || kill "$bus" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Each wait below ends at the tests' bound on a hang, counted in its pauses.
. "$(dirname "$0")/../support/wait_bound.sh"
bound=$(tw_wait_bound)

# The demo's layout, as tools/demo lays it out: the Illustrator and the support folder in the home.
folder="$work/demo-folder"
mkdir -m 700 "$folder"
macos="$folder/demo/Applications/Adobe Illustrator 2025/Adobe Illustrator.app/Contents/MacOS"
mkdir -p "$macos" "$folder/demo/home/support/Tarnwick"
cp "$standin" "$macos/Adobe Illustrator"

# shellcheck source=../../tools/demo/session.sh
source "$session"
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY XAUTHORITY
demo_environment "$folder"
demo_bus "$folder"
bus=$demo_bus_pid
command=$(standin_command "$macos/Adobe Illustrator")

# A plain shell: a home and a temporary folder of its own, no session bus, no display.
plain="$work/plain"
mkdir -p "$plain/home" "$plain/tmp"
env -i PATH="$PATH" HOME="$plain/home" TMPDIR="$plain/tmp" QT_QPA_PLATFORM=offscreen \
  bash -c "$command >'$work/out' 2>'$work/err' &"

# The stand-in notes its process once it starts.
for _ in $(seq $((bound * 10))); do
  [[ -s "$folder/pids" ]] && break
  sleep 0.1
done
standin_pid=$(head -n 1 "$folder/pids" 2>/dev/null || true)
[[ -n "$standin_pid" ]] || fail "the stand-in did not start: $(cat "$work/err")"

# It listens on the demo's bus: the manager's request for the panel reaches it.
printf 'app=%s\ntime=%s\n' "$folder/demo/Applications/Adobe Illustrator 2025/Adobe Illustrator.app" "$(date +%s)" \
  >"$folder/demo/home/support/Tarnwick/open-request.txt"
heard=0
for _ in $(seq $((bound * 5))); do
  dbus-send --session --type=signal /app/tarnwick/manager app.tarnwick.manager.OpenRequest
  if grep -q "asked for the Tarnwick panel" "$work/out"; then
    heard=1
    break
  fi
  kill -0 "$standin_pid" 2>/dev/null || fail "the stand-in ended: $(cat "$work/err")"
  sleep 0.2
done
((heard)) || fail "the stand-in did not hear the demo's session bus: $(cat "$work/out" "$work/err")"

left=$(find "$plain" -mindepth 2 | sed "s|^$plain/||")
[[ -z "$left" ]] || fail "the stand-in wrote outside the demo folder: $left"

# The demo's end finds it without looking through every process, and ends it.
[[ "$(demo_processes "$folder")" == "$standin_pid" ]] || fail "the demo does not find its stand-in $standin_pid"
end_demo_processes "$folder"
! demo_owns "$folder" "$standin_pid" || fail "the stand-in still runs after the demo's end"
standin_pid=
echo ok
