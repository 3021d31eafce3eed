#!/bin/sh
# Checks what the install step puts on a computer, either installed into a DESTDIR or packed into
# the Debian package: every file at the place the programs look for it, with its mode and owner;
# the desktop entry, the command it starts and the icon it names; and, for the package, what it
# depends on and what lintian says of it.
#   installed_tree.sh install <build folder> <installed form of tarnwick-manager>
#   installed_tree.sh deb <build folder> <font-families program>
set -eu
how=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

app="opt/tarnwick-manager/Tarnwick Manager.app"
program="$app/Contents/MacOS/Tarnwick Manager"
icons=usr/share/icons/hicolor
# mode, path: the whole tree, nothing more.
expected="-rwxr-xr-x $program
-rw-r--r-- $app/Contents/Info.plist
lrwxrwxrwx usr/bin/tarnwick-manager
-rw-r--r-- usr/share/applications/app.tarnwick.manager.desktop
-rw-r--r-- usr/share/doc/tarnwick-manager/copyright
-rw-r--r-- usr/share/doc/tarnwick-manager/changelog.gz
-rw-r--r-- usr/share/lintian/overrides/tarnwick-manager
-rw-r--r-- usr/share/man/man1/tarnwick-manager.1.gz
-rw-r--r-- usr/share/polkit-1/actions/app.tarnwick.manager.policy
-rwxr-xr-x usr/libexec/tarnwick-manager/install-as-administrator
-rwxr-xr-x usr/libexec/tarnwick-manager/remove-as-administrator
-rwxr-xr-x usr/libexec/tarnwick-manager/place-manager-as-administrator
-rwxr-xr-x usr/libexec/tarnwick-manager/remove-manager-as-administrator"
for side in 16 22 24 32 48 64 128 256 512; do
  expected="$expected
-rw-r--r-- $icons/${side}x$side/apps/app.tarnwick.manager.png"
done

fail() { echo "FAIL: $*" >&2; exit 1; }

case $how in
  install)
    DESTDIR="$work/root" cmake --install "$build" >"$work/log" 2>&1 || { cat "$work/log"; fail "cmake --install"; }
    tree="$work/root"
    (cd "$tree" && find . ! -type d | sed 's|^\./||' | sort) >"$work/found"
    # Owners as the installing user: root when root installs.
    owner=$(id -un):$(id -gn)
    while IFS= read -r line; do
      mode=${line%% *}
      path=${line#* }
      [ -e "$tree/$path" ] || [ -L "$tree/$path" ] || fail "missing $path"
      [ "$(stat -c %A "$tree/$path")" = "$mode" ] || fail "$path has mode $(stat -c %A "$tree/$path"), not $mode"
      [ "$(stat -c %U:%G "$tree/$path")" = "$owner" ] || fail "$path belongs to $(stat -c %U:%G "$tree/$path")"
    done <<LIST
$expected
LIST
    cmp -s "$3" "$tree/$program" || fail "the installed program is not tarnwick-manager as installed"
    ;;
  deb)
    (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/log" 2>&1) ||
      { cat "$work/log"; fail "cpack"; }
    package=$(ls "$work"/out/*.deb)
    dpkg-deb -c "$package" >"$work/listing"
    # "-rwxr-xr-x root/root 123 2026-01-01 00:00 ./path[ -> target]": mode, owner and path; folders
    # dropped.
    awk '$1 !~ /^d/ { path = substr($0, index($0, "./") + 2); sub(/ -> .*/, "", path); print $1, $2, path }' \
      "$work/listing" | sort >"$work/entries"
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
    # The package depends on what holds every font family the window draws with and every
    # program the desktop integration starts; the libraries come from what the program links.
    dpkg-deb -f "$package" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' >"$work/depends"
    needs() { # what, package
      grep -qxF "$2" "$work/depends" || fail "the package does not depend on $2, which holds $1"
    }
    "$3" >"$work/families" || fail "cannot list the font families"
    [ -s "$work/families" ] || fail "no font families listed"
    while IFS= read -r family; do
      file=$(fc-list ":family=$family" file | sed 's/: *$//' | sort | head -n 1)
      [ -n "$file" ] || fail "no font of the family $family on this computer"
      needs "the font family $family" "$(dpkg -S "$file" | sed 's/:.*//')"
    done <"$work/families"
    for command in /usr/bin/xdg-open /usr/bin/xdg-mime /usr/bin/update-desktop-database /usr/bin/pkexec \
                   /usr/lib/polkit-1/polkitd; do
      needs "$command" "$(dpkg -S "$command" | sed 's/:.*//')"
    done
    for library in libssl3 libcurl4 libarchive13; do needs "the library it links" "$library"; done
    # The program is stripped; no lintian error.
    file -L "$tree/$program" | grep -q ', stripped' || fail "the program is not stripped: $(file -L "$tree/$program")"
    lintian --fail-on error --tag-display-limit 0 "$package" >"$work/lintian" 2>&1 || { cat "$work/lintian"; fail "lintian"; }
    cat "$work/lintian"
    ;;
  *) fail "unknown check $how" ;;
esac

printf '%s\n' "$expected" | sed 's/^[^ ]* //' | sort >"$work/wanted"
cmp -s "$work/wanted" "$work/found" || fail "the tree holds other files: $(diff "$work/wanted" "$work/found")"

# The command is a link to the program at its place; the desktop entry starts that command, shows
# the icon, sits in a menu and opens the manager's addresses.
[ "$(readlink "$tree/usr/bin/tarnwick-manager")" = "/$program" ] || fail "the command leads to $(readlink "$tree/usr/bin/tarnwick-manager")"
entry="$tree/usr/share/applications/app.tarnwick.manager.desktop"
grep -qxF "Exec=/usr/bin/tarnwick-manager %u" "$entry" || fail "entry starts: $(grep ^Exec "$entry")"
grep -qxF "Icon=app.tarnwick.manager" "$entry" || fail "entry shows: $(grep ^Icon "$entry")"
grep -qxF "Categories=Graphics;" "$entry" || fail "entry sits in: $(grep ^Categories "$entry")"
grep -qxF "MimeType=x-scheme-handler/tarnwick-manager;" "$entry" || fail "entry opens no tarnwick-manager: addresses"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
for side in 16 48 256; do
  [ "$(identify -format '%wx%h' "$tree/$icons/${side}x$side/apps/app.tarnwick.manager.png")" = "${side}x$side" ] ||
    fail "the ${side}x$side icon has another size"
done
# pkexec runs exactly the starters the action names.
for starter in $(sed -n 's|.*exec.argv1">\(.*\)</annotate>.*|\1|p' "$tree/usr/share/polkit-1/actions/app.tarnwick.manager.policy"); do
  [ -x "$tree$starter" ] || fail "the action names $starter, which is not installed"
done
grep -q "<string>app.tarnwick.manager</string>" "$tree/$app/Contents/Info.plist" || fail "Info.plist names another bundle"
echo "ok: $how"
