#!/bin/sh
# The home check on a home of its own: what other programs of the user keep in their caches
# while the command runs passes; the command writing one of the user's own places fails, also
# when that place lies below a path left out.
#   homecheck.sh <tools/homecheck/homecheck.sh>
set -eu
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
home=$work/home
mkdir -p "$home/.config" "$home/.local/share/applications" "$home/Documents"
echo "kept" >"$home/Documents/note.txt"

# run <command>: the check's status with the command, run in the test home; its words in $work/out.
run() {
  status=0
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME HOME="$home" HOMECHECK_IGNORE="${ignore:-}" \
    sh "$check" sh -c "$1" >"$work/out" 2>&1 || status=$?
}

# A program beside the command writes its caches while the command runs, and the command waits
# for it: no change of the user's.
run '(mkdir -p "$HOME/.cache" "$HOME/.debug" && echo x >"$HOME/.cache/x" && echo y >"$HOME/.debug/y") & wait'
[ "$status" = 0 ] || fail "caches of other programs failed the check ($status): $(cat "$work/out")"
[ -f "$home/.cache/x" ] && [ -f "$home/.debug/y" ] || fail "the caches were not written"
run 'echo again >"$HOME/.cache/x"; rm "$HOME/.debug/y"'
[ "$status" = 0 ] || fail "a changed cache failed the check ($status): $(cat "$work/out")"

# Each of the user's own places, written by the command: caught, and named.
for ignore in "" ".local .config .cache"; do
  for place in .local/share/applications/app.tarnwick.manager.desktop .config/mimeapps.list \
    .config/autostart/app.tarnwick.manager.desktop .local/share/Tarnwick/license.json \
    .config/Tarnwick/defaults.json .cache/app.tarnwick.manager/x .local/share/app.tarnwick.manager/x \
    .local/state/app.tarnwick.manager/x .local/state/Tarnwick/log Applications/x \
    .local/share/Trash/files/x; do
    run "mkdir -p \"\$HOME/$(dirname "$place")\" && echo entry >\"\$HOME/$place\""
    [ "$status" = 1 ] || fail "writing $place (left out: '$ignore') passed the check ($status): $(cat "$work/out")"
    grep -qF "$place" "$work/out" || fail "writing $place is not named: $(cat "$work/out")"
    rm -rf "$home/.local/share/Tarnwick" "$home/.local/share/Trash" "$home/.config/autostart" \
      "$home/.cache/app.tarnwick.manager" "$home/.local/share/app.tarnwick.manager" \
      "$home/.local/state/app.tarnwick.manager" "$home/.local/state/Tarnwick" \
      "$home/.config/Tarnwick" "$home/Applications" "$home/.config/mimeapps.list"
    rm -f "$home/.local/share/applications/"*
  done
done
ignore=""

# Anything else in the home still counts; the command's own failure is kept.
run 'echo changed >"$HOME/Documents/note.txt"'
[ "$status" = 1 ] || fail "a changed file passed the check ($status)"
run 'exit 3'
[ "$status" = 3 ] || fail "the command's status was not kept ($status)"
echo "ok"
