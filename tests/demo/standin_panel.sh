#!/bin/sh
# The demo's stand-in Illustrator shows that the manager asked for the Tarnwick panel when the
# open request names its Illustrator, and only then.
#   standin_panel.sh <standin program>
set -eu
# Each wait below ends at the tests' bound on a hang, counted in its pauses.
. "$(dirname "$0")/../support/wait_bound.sh"
bound=$(tw_wait_bound)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The demo's layout: two Illustrators, and the support folder in the demo home.
mkdir -p "$work/home/support/Tarnwick"
for year in 2025 2026; do
  macos="$work/Applications/Adobe Illustrator $year/Adobe Illustrator.app/Contents/MacOS"
  mkdir -p "$macos"
  cp "$1" "$macos/Adobe Illustrator"
done

# Both stand-ins on a session bus of their own. The manager writes the request, then signals;
# it signals again until the Illustrator asked shows it (a stand-in listens once it has started).
cat >"$work/steps" <<'STEPS'
set -eu
work=$1
bound=$4
for year in 2025 2026; do
  QT_QPA_PLATFORM=offscreen "$work/Applications/Adobe Illustrator $year/Adobe Illustrator.app/Contents/MacOS/Adobe Illustrator" \
    >"$work/out$year" 2>"$work/err$year" &
  echo $! >>"$work/pids"
done
ask() { # year, when the request was written
  printf 'app=%s\ntime=%s\n' "$work/Applications/Adobe Illustrator $1/Adobe Illustrator.app" "$2" \
    >"$work/home/support/Tarnwick/open-request.txt"
  for _ in $(seq $((bound * 5))); do
    dbus-send --session --type=signal /app/tarnwick/manager app.tarnwick.manager.OpenRequest
    grep -q "asked for the Tarnwick panel" "$work/out$1" && return 0
    sleep 0.2
  done
  return 0
}
ask 2026 "$2"
ask 2025 "$3"
kill $(cat "$work/pids")
STEPS
# Two requests of the last two minutes, told apart by the time they were written.
now=$(date +%s)
first=$((now - 40))
second=$((now - 20))
dbus-run-session -- sh "$work/steps" "$work" "$first" "$second" "$bound"
line() { echo "Adobe Illustrator $1: The manager asked for the Tarnwick panel at $(date -d "@$2" +%H:%M:%S)."; }
grep -qxF "$(line 2026 "$first")" "$work/out2026" ||
  fail "Illustrator 2026 did not show its request: $(cat "$work/out2026" "$work/err2026")"
grep -qxF "$(line 2025 "$second")" "$work/out2025" ||
  fail "Illustrator 2025 did not show its request: $(cat "$work/out2025" "$work/err2025")"
if grep -qF "$(date -d "@$second" +%H:%M:%S)" "$work/out2026"; then fail "Illustrator 2026 showed the request for 2025"; fi
if grep -qF "$(date -d "@$first" +%H:%M:%S)" "$work/out2025"; then fail "Illustrator 2025 showed the request for 2026"; fi
echo ok
