#!/usr/bin/env bash
# Installs the build into a fresh DESTDIR with the prefix /usr, as a package would, and
# checks the tree: everything below the prefix, the programs, the default cabinet as a
# template, every desktop entry's program and icon. Another prefix installs the same tree
# below it.
# Usage: install_tree.sh <cmake> <build folder> <tree folder> <default cabinet in the build>
set -euo pipefail
cmake=$1
build=$2
tree=$3
cabinet=$4

fail() { echo "FAIL: $*" >&2; exit 1; }

install_to() {
  rm -rf "$1"
  DESTDIR=$1 "$cmake" --install "$build" --prefix "$2" >"$1.log" || { cat "$1.log" >&2; fail "install into $1"; }
}

install_to "$tree" /usr
[ "$(ls -A "$tree")" = usr ] || fail "files outside the prefix: $(ls -A "$tree")"
usr=$tree/usr
for program in ZumFE ZumJoy ZumConf zum-cabinet; do
  [ -x "$usr/bin/$program" ] || fail "no program bin/$program"
done
diff -r "$cabinet" "$usr/share/zum/cabinet" || fail "the template differs from the default cabinet"
[ -s "$usr/share/zum/cabinet/Themes/Default/background.bmp" ] || fail "the template has no theme"

# Exec and Icon of a desktop entry.
entry() { sed -n "s/^$2=//p" "$1"; }
session=$usr/share/xsessions/zum-cabinet.desktop
[ -f "$session" ] || fail "no X session entry"
[ "$(entry "$session" Exec)" = zum-cabinet ] || fail "the session runs $(entry "$session" Exec)"
entries=("$usr"/share/applications/*.desktop)
[ -f "$usr/share/applications/zumfe.desktop" ] || fail "no desktop entry for the front end"
for desktop in "${entries[@]}" "$session"; do
  grep -qx '\[Desktop Entry\]' "$desktop" || fail "$desktop: no [Desktop Entry] group"
  grep -qx 'Type=Application' "$desktop" || fail "$desktop: not an application"
  read -r program _ <<<"$(entry "$desktop" Exec)"
  [ -x "$usr/bin/$program" ] || fail "$desktop runs $program, which is not installed"
  icon=$(entry "$desktop" Icon)
  [ "$desktop" = "$session" ] && continue
  for size in 32 48 64 128; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ "$(identify -format '%m %wx%h' "$png" 2>/dev/null)" = "PNG ${size}x${size}" ] ||
      fail "$desktop: no ${size}x${size} PNG icon $icon"
  done
done
grep -qx 'Exec=zum-cabinet --config' "$usr/share/applications/zumconf.desktop" ||
  fail "ZumConf's desktop entry does not start it on the session's cabinet folder"

# Another prefix: the same tree below it.
other=$tree-opt
install_to "$other" /opt/zum
diff <(cd "$tree/usr" && find . | sort) <(cd "$other/opt/zum" && find . | sort) ||
  fail "the prefix /opt/zum installs another tree"
rm -rf "$other" "$other.log"
echo "ok: installed tree"
