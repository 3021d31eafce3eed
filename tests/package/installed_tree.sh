#!/bin/sh
# Checks what the install step puts on a computer, either installed into a DESTDIR or packed into
# the Debian package: every file at the place the programs look for it, with its mode and owner.
#   installed_tree.sh install <build folder> <built tarnwick-manager>
#   installed_tree.sh deb <build folder>
set -eu
how=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

app="Applications/Tarnwick Manager.app"
# mode, path: the whole tree, nothing more.
expected="-rwxr-xr-x $app/Contents/MacOS/Tarnwick Manager
-rw-r--r-- $app/Contents/Info.plist
-rw-r--r-- usr/share/applications/app.tarnwick.manager.desktop
-rw-r--r-- usr/share/polkit-1/actions/app.tarnwick.manager.policy
-rwxr-xr-x usr/libexec/tarnwick-manager/install-as-administrator
-rwxr-xr-x usr/libexec/tarnwick-manager/remove-as-administrator"

fail() { echo "FAIL: $*" >&2; exit 1; }

case $how in
  install)
    DESTDIR="$work/root" cmake --install "$build" >"$work/log" 2>&1 || { cat "$work/log"; fail "cmake --install"; }
    tree="$work/root"
    (cd "$tree" && find . -type f | sed 's|^\./||' | sort) >"$work/found"
    # Owners as the installing user: root when root installs.
    owner=$(id -un):$(id -gn)
    while IFS= read -r line; do
      mode=${line%% *}
      path=${line#* }
      [ -f "$tree/$path" ] || fail "missing $path"
      [ "$(stat -c %A "$tree/$path")" = "$mode" ] || fail "$path has mode $(stat -c %A "$tree/$path"), not $mode"
      [ "$(stat -c %U:%G "$tree/$path")" = "$owner" ] || fail "$path belongs to $(stat -c %U:%G "$tree/$path")"
    done <<LIST
$expected
LIST
    cmp -s "$3" "$tree/$app/Contents/MacOS/Tarnwick Manager" || fail "the installed program is not tarnwick-manager"
    ;;
  deb)
    (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/log" 2>&1) ||
      { cat "$work/log"; fail "cpack"; }
    package=$(ls "$work"/out/*.deb)
    dpkg-deb -c "$package" >"$work/listing"
    # "-rwxr-xr-x root/root 123 2026-01-01 00:00 ./path": mode, owner and path; folders dropped.
    awk '$1 !~ /^d/ { path = substr($0, index($0, "./") + 2); print $1, $2, path }' "$work/listing" | sort >"$work/entries"
    while IFS= read -r line; do
      mode=${line%% *}
      path=${line#* }
      grep -qxF -e "$mode root/root $path" "$work/entries" || fail "no $mode root/root $path in the package: $(cat "$work/entries")"
    done <<LIST
$expected
LIST
    awk '{ $1 = ""; $2 = ""; sub(/^  /, ""); print }' "$work/entries" | sort >"$work/found"
    tree="$work/root"
    dpkg-deb -x "$package" "$tree"
    # No folder but those that hold the files.
    printf '%s\n' "$expected" | sed 's/^[^ ]* //' | while IFS= read -r path; do
      while [ "$path" != . ]; do path=$(dirname "$path"); echo "$path/"; done
    done | grep -v '^\./$' | sort -u >"$work/folders"
    awk '$1 ~ /^d/ { path = substr($0, index($0, "./") + 2); if (path != "") print path }' "$work/listing" | sort >"$work/packed"
    cmp -s "$work/folders" "$work/packed" || fail "the package holds other folders: $(diff "$work/folders" "$work/packed")"
    # pkexec and polkitd ask for the password; the libraries come from what the program links.
    for needed in pkexec polkitd libssl3 libcurl4 libarchive13; do
      dpkg-deb -f "$package" Depends | tr ',' '\n' | grep -q "^ *$needed\b" || fail "the package does not depend on $needed"
    done
    ;;
  *) fail "unknown check $how" ;;
esac

printf '%s\n' "$expected" | sed 's/^[^ ]* //' | sort >"$work/wanted"
cmp -s "$work/wanted" "$work/found" || fail "the tree holds other files: $(diff "$work/wanted" "$work/found")"

# The desktop entry starts the program at its place and opens the manager's addresses.
entry="$tree/usr/share/applications/app.tarnwick.manager.desktop"
grep -qxF "Exec=\"/$app/Contents/MacOS/Tarnwick Manager\" %u" "$entry" || fail "entry starts: $(grep ^Exec "$entry")"
grep -qxF "MimeType=x-scheme-handler/tarnwick-manager;" "$entry" || fail "entry opens no tarnwick-manager: addresses"
# pkexec runs exactly the starters the action names.
for starter in $(sed -n 's|.*exec.argv1">\(.*\)</annotate>.*|\1|p' "$tree/usr/share/polkit-1/actions/app.tarnwick.manager.policy"); do
  [ -x "$tree$starter" ] || fail "the action names $starter, which is not installed"
done
grep -q "<string>app.tarnwick.manager</string>" "$tree/$app/Contents/Info.plist" || fail "Info.plist names another bundle"
echo "ok: $how"
