#!/bin/sh
# Installs the Debian package, then, as a user who is not root, opens a "tarnwick-manager:"
# address the way a browser or another program hands it to the desktop: the installed program
# starts with that address. Installing needs root: skipped (status 77) for other users and when
# the package is installed on this computer already; the package is purged afterwards.
#   open_address.sh <build folder>
set -eu
# Each wait below ends at the tests' bound on a hang, counted in its pauses.
. "$(dirname "$0")/../support/wait_bound.sh"
bound=$(tw_wait_bound)
build=$1
user=nobody
program="/opt/tarnwick-manager/Tarnwick Manager.app/Contents/MacOS/Tarnwick Manager"
address="tarnwick-manager://open?screen=show"

[ "$(id -u)" = 0 ] || { echo "skipped: installing the package needs root"; exit 77; }
uid=$(id -u "$user" 2>/dev/null) || { echo "skipped: no user $user to open the address as"; exit 77; }
if dpkg-query -W -f='${Status}\n' tarnwick-manager 2>/dev/null | grep -q ' installed$'; then
  echo "skipped: the package is installed on this computer; it is left as it is"
  exit 77
fi

work=$(mktemp -d)
installed=0
# Ends the user's runs of the installed program.
end_program() {
  for process in $(pgrep -u "$uid"); do
    [ "$(readlink "/proc/$process/exe" 2>/dev/null)" = "$program" ] && kill "$process" 2>/dev/null
  done
  return 0
}
display=
finish() {
  end_program
  [ -n "$display" ] && kill "$display" 2>/dev/null
  [ "$installed" = 1 ] && dpkg --purge tarnwick-manager >/dev/null 2>&1
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/log" 2>&1) ||
  { cat "$work/log"; fail "cpack"; }
installed=1
dpkg -i "$work"/out/*.deb >"$work/log" 2>&1 || { cat "$work/log"; fail "dpkg -i"; }

# The user's own folders, in a folder only root may list.
chmod 711 "$work"
for folder in home runtime tmp; do
  mkdir -m 700 "$work/$folder"
  chown "$user" "$work/$folder"
done

# The first process of the user's that runs the installed program; its arguments, one a line.
started() {
  for process in $(pgrep -u "$uid"); do
    [ "$(readlink "/proc/$process/exe" 2>/dev/null)" = "$program" ] || continue
    tr '\0' '\n' <"/proc/$process/cmdline"
    return 0
  done
  return 1
}

# The user's desktop: a virtual display of the user's own. xdg-open hands addresses to the
# desktop's handlers only where there is a display.
runuser -u "$user" -- Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 800x600x24 3>"$work/display" 2>"$work/xvfb.log" &
display=$!
for _ in $(seq $((bound * 10))); do
  [ -s "$work/display" ] && break
  kill -0 "$display" 2>/dev/null || { cat "$work/xvfb.log"; fail "the virtual display did not start"; }
  sleep 0.1
done
[ -s "$work/display" ] || fail "the virtual display did not start"

for opener in xdg-open "gio open"; do
  runuser -u "$user" -- env -i HOME="$work/home" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$work/runtime" \
    TMPDIR="$work/tmp" DISPLAY=":$(head -n 1 "$work/display")" $opener "$address" >"$work/opener.log" 2>&1 &
  opened=$!
  arguments=
  # xdg-open waits for the program, gio ends once it has started it.
  for _ in $(seq $((bound * 10))); do
    arguments=$(started) && break
    sleep 0.1
  done
  [ -n "$arguments" ] || { cat "$work/opener.log"; fail "$opener did not start the program"; }
  printf '%s\n' "$arguments" | grep -qxF "$address" || fail "$opener started the program with: $arguments"
  end_program
  wait "$opened" 2>/dev/null || true
  echo "ok: $opener started the installed program with the address"
done
