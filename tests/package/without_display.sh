#!/bin/sh
# The program started without a display, under its own home and XDG folders: --help prints the
# usage the manual page gives and --version the version, both with status 0 and nothing on
# standard error; any other start, and a start on a display that cannot be reached, says so in
# one line on standard error and ends with status 1.
#   without_display.sh <program> <manual page> <version>
set -eu
program=$1
manual=$2
version=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/home" "$work/data" "$work/config" "$work/run"
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the program with nothing of this session's display in its environment; its status in $status.
run() {
  status=0
  env -i PATH="$PATH" HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
    XDG_RUNTIME_DIR="$work/run" ${display:+DISPLAY=$display} "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
}

display=
run --help
[ "$status" = 0 ] || fail "--help ended with $status: $(cat "$work/err")"
[ ! -s "$work/err" ] || fail "--help wrote to standard error: $(cat "$work/err")"
grep -qx 'Usage: tarnwick-manager \[address\]' "$work/out" || fail "--help does not give the synopsis: $(cat "$work/out")"
# Every screen an address can name and every option of the manual page.
for word in $(sed -n 's/^\.BR* \([a-z-]*\)\( ,\| \.\)\{0,1\}$/\1/p' "$manual") --help --version; do
  grep -q -- "$word" "$work/out" || fail "--help does not name $word"
done
grep -q -- '\\-\\-help' "$manual" || fail "the manual page does not name --help"

run --version
[ "$status" = 0 ] || fail "--version ended with $status"
[ "$(cat "$work/out")" = "Tarnwick Manager $version" ] || fail "--version printed: $(cat "$work/out")"

for case in "none" "an address" "an unreachable display"; do
  display=
  set --
  case $case in
    "an address") set -- "tarnwick-manager://open?screen=show" ;;
    "an unreachable display") display=:7391 ;;
  esac
  run "$@"
  [ "$status" = 1 ] || fail "$case: ended with $status: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$case: wrote to standard output"
  [ "$(wc -l <"$work/err")" = 1 ] || fail "$case: not one line: $(cat "$work/err")"
  grep -q "display" "$work/err" || fail "$case: does not say there is no display: $(cat "$work/err")"
done
echo "ok"
